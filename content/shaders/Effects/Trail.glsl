// A band on the snow in two colours. One of:
//   TRACK     a ski's groove, shaded in _Color
//   SCRAPE    snow that both skis have roughened
//   RIBBON    _Color with a core of _Accent
//   CHEVRONS  arrowheads of _Accent on _Color
//   FIRE      _Color at the ragged rim and _Accent within
//   STARS     a veil that drifts between the two, and glitters
//   REWIND    a line of _Color with pulses that run back towards the skier
#include "Mesh.glsl"

VARYING vec4 vAir;
// From -1 to 1 across, metres along, and the opacity.
VARYING vec3 vBand;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vAir = AirTo(position);
#if defined(TRACK)
    vBand = vec3(aUv.x * 2.0 - 1.0, aUv.y * 0.5, aColor.a);
#elif defined(REWIND)
    vBand = vec3(aUv.y * 2.0 - 1.0, distance(position, _CameraPosition), aColor.a);
#else
    vBand = vec3(aCustom.x * 2.0 - 1.0, aCustom.y * 1000.0, aColor.a);
#endif
    // The snow that is drawn is coarser than the snow that rays hit, the more so from afar. Sliding the band along the
    // line of sight keeps it on top without moving it in the picture.
    vec3 toEye = _CameraPosition - position;
    // Close by it is drawn forward less than a ski is thick, or it would cover the tails.
    gl_Position = _WorldToClip * vec4(position + toEye * clamp(0.005 * (length(toEye) - 5.0), 0.003, 0.1), 1.0);
}
#else
uniform sampler2D _Noise;
uniform vec4 _Color;
uniform vec4 _Accent;

void main() {
    float across = vBand.x;
    float along = vBand.y;
    float inside = 1.0 - abs(across);
    vec3 color = _Color.rgb;
    float cover;
#if defined(TRACK)
    float grain = textureLod(_Noise, vec2(across * 0.06, along * 0.11), 0.0).g;
    color = mix(color * 0.86, vec3(1.0), Saturate(across * 2.6 - 0.7));
    cover = Saturate(inside * 5.0) * (0.5 + 0.45 * grain);
#elif defined(SCRAPE)
    vec2 noise = textureLod(_Noise, vec2(across * 0.45, along * 0.035), 0.0).rg;
    color = mix(color, _Accent.rgb, Saturate(noise.g * 2.4 - 0.6));
    cover = Saturate(inside * 2.0) * noise.r * 0.65;
#elif defined(RIBBON)
    color = mix(color, _Accent.rgb, Saturate(inside * 5.0 - 3.7));
    cover = Saturate(inside * 6.0);
#elif defined(CHEVRONS)
    float arrow = Saturate(abs(fract(along * 0.4 + abs(across) * 0.14) - 0.5) * 24.0 - 7.5);
    color = mix(color, _Accent.rgb, arrow * 0.6);
    cover = Saturate(inside * 4.0) * (0.5 + 0.25 * arrow);
#elif defined(FIRE)
    vec2 noise = textureLod(_Noise, vec2(across * 0.3, along * 0.2 + _Time * 1.2), 0.0).rg;
    float heat = sqrt(max(inside, 0.0)) * (noise.r * 2.2 + noise.g * 0.5) - 0.62 - (1.0 - vBand.z) * 0.5;
    color = mix(color, _Accent.rgb, Saturate(heat * 1.7 - 0.2));
    cover = Saturate(heat * 4.0) * 0.9;
#elif defined(STARS)
    vec2 noise = textureLod(_Noise, vec2(across * 0.3, along * 0.06 + _Time * 0.1), 0.0).rg;
    float glitter = Saturate(textureLod(_Noise, vec2(across * 1.1, along * 0.7), 0.0).g * 9.0 - 7.0);
    color = mix(color, _Accent.rgb, Saturate(noise.r * 2.6 - 1.0)) + glitter;
    cover = Saturate(inside * (0.8 + 1.6 * noise.r)) * 0.78;
#elif defined(REWIND)
    float pulse = Saturate(abs(fract(along * 0.3 + _Time * 1.6) - 0.5) * 12.0 - 4.0);
    color = mix(color, _Accent.rgb, max(Saturate(inside * 4.0 - 2.9), pulse * 0.7));
    cover = Saturate(inside * 3.0) * 0.92;
#endif
    oColor = vec4(ThroughAir(color, vAir), cover * vBand.z);
}
#endif
