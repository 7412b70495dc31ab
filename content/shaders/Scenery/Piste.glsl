// The ground along the course: groomed snow, ice and dye, with deep snow beside them.
#include "Scenery/Snow.glsl"

VARYING vec3 vPlace;
VARYING vec4 vAir;
VARYING vec2 vSheen;
flat VARYING vec3 vIceRise;

#ifdef VERTEX
uniform vec3 _IceBright;
uniform vec3 _IceDark;

void main() {
    gl_Position = _WorldToClip * vec4(aPosition, 1.0);
    vPlace = aCustom.xyz;
    vAir = AirTo(aPosition);
    // Linear across a triangle, as a direction is not: the depth, and the way towards the sun.
    vSheen = vec2(gl_Position.w, dot(aPosition - _CameraPosition, _SunDirection));
    vIceRise = _IceBright - _IceDark;
    PrepareSnow();
}
#else
uniform sampler2D _PisteMap;
uniform vec4 _PisteMapping;
uniform sampler2D _SnowDetail;
uniform vec3 _IceDark;

const vec2 DetailTile = vec2(7.0, 22.0);
const vec3 Dye = vec3(0.22, 0.56, 0.98);

void main() {
    vec4 map = texture(_PisteMap, vPlace.xy * _PisteMapping.xy + _PisteMapping.zw);
    // Ground is seen at a glancing angle, where the usual level is far too blurred.
    vec4 detail = texture(_SnowDetail, vPlace.xy / DetailTile, -1.5) - 0.5;
    float outside = abs(vPlace.x) - vPlace.z;
    float deep = Saturate(outside + 0.3);
    float relief = mix(detail.r, detail.g, deep) * Saturate(1.3 - vSheen.x * 0.007) * Saturate((36.0 - outside) * 0.1);
    // Each pass of the groomer lies a little differently.
    relief += (fract(vPlace.x * 0.105 + 0.25) < 0.5 ? 0.035 : -0.035) * (1.0 - deep);
    float light = Sunlight(map.r) + relief * (0.36 + 0.3 * map.r);
    vec3 color = SnowColor(light, map.g);

    float ice = Saturate(map.a * (1.3 + 1.3 * detail.b) - 0.1);
    // The sun's side of the view, as its cosine: the way towards the sun over the depth.
    float sheen = Saturate(0.45 + 0.5 * vSheen.y * gl_FragCoord.w);
    // Glints come and go as the skier moves, with a wave that is cheaper than a sine and spread like one.
    float wave = abs(fract(vSheen.x * 0.398 + detail.b * 6.366) - 0.5) * 4.0 - 1.0;
    float glint = Saturate((detail.a - 0.27 + wave * (0.15 - 0.05 * wave * wave)) * 9.0) * map.r;
    vec3 iced = _IceDark + vIceRise * Saturate(light * (0.55 + 0.5 * sheen) + 0.45 * detail.r) + glint * 0.4;
    color += (iced - color) * ice;

    float line = 1.0 - abs(outside + 1.3 + 0.25 * detail.b) / (0.5 + vSheen.x * 0.002);
    float dye = Saturate(max(line * Saturate(vPlace.y * 0.2 - 3.0), map.b) * (1.5 + 1.6 * detail.b + 1.2 * detail.a));
    color *= mix(vec3(1.0), Dye, dye * 0.72);
    oColor = vec4(ThroughAir(color, vAir), 1.0);
}
#endif
