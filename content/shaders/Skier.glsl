// Whatever a skier wears, in the four colours of its variant. Options: GHOST, which fades with the player's distance,
// and SHEEN, which gives each accent its matcap by its strength; without it, no accent has a sheen.
#include "Mesh.glsl"

VARYING vec4 vPaint;
// How much of each accent covers the base colour where there is no pattern, and the gloss.
VARYING vec4 vAccents;
VARYING vec4 vAir;
VARYING vec2 vUv;
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    gl_Position = _WorldToClip * vec4(position, 1.0);
    vPaint = aColor;
    vAccents = aCustom;
    vAir = AirTo(position);
    vUv = aUv;
    vNormal = WorldNormal();
    vToEye = normalize(_CameraPosition - position);
}
#else
uniform sampler2D _Pattern;
uniform vec4 _Accent_Base;
uniform vec4 _Accent_1;
uniform vec4 _Accent_2;
uniform vec4 _Accent_3;
uniform sampler2D _MatCap_Base;
uniform sampler2D _MatCap_Accent_1;
uniform sampler2D _MatCap_Accent_2;
uniform sampler2D _MatCap_Accent_3;
uniform float _MatCap_Strength_Base;
uniform float _MatCap_Strength_Accent_1;
uniform float _MatCap_Strength_Accent_2;
uniform float _MatCap_Strength_Accent_3;
uniform float _PlayerDistance;

// A matcap's colour multiplies, and what its alpha lacks of 1 is a glint; at no strength it leaves the accent as it is.
// One option for all four accents keeps the figures to a few programs, whatever their outfits; an outfit without any
// sheen reads none of the matcaps.
vec3 Sheen(vec4 accent, sampler2D matcap, float strength, vec2 at) {
#ifdef SHEEN
    vec4 ball = mix(vec4(1.0), textureLod(matcap, at, 0.0), max(strength, 0.0));
    return accent.rgb * ball.rgb + (1.0 - ball.a);
#else
    return accent.rgb;
#endif
}

vec3 Albedo(vec3 normal, vec3 toEye) {
    vec4 pattern = texture(_Pattern, vUv);
    vec4 inks = vUv.x < -0.5 ? vec4(vAccents.rgb, 1.0) : pattern;
    vec3 right = normalize(cross(toEye, _CameraUp));
    vec2 at = vec2(dot(normal, right), dot(normal, cross(right, toEye))) * 0.5 + 0.5;
    vec3 base = Sheen(_Accent_Base, _MatCap_Base, _MatCap_Strength_Base, at);
    vec3 first = Sheen(_Accent_1, _MatCap_Accent_1, _MatCap_Strength_Accent_1, at);
    vec3 second = Sheen(_Accent_2, _MatCap_Accent_2, _MatCap_Strength_Accent_2, at);
    vec3 third = Sheen(_Accent_3, _MatCap_Accent_3, _MatCap_Strength_Accent_3, at);
    vec3 color = base * (1.0 - inks.r - inks.g - inks.b) + first * inks.r + second * inks.g + third * inks.b;
    return mix(color * inks.a, vPaint.rgb, vPaint.a);
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float facing = Saturate(dot(normal, toEye));
    float grazing = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    float gloss = vAccents.a;

    // The snow all round fills in the shaded side, so the figure keeps its colours against the sun too.
    vec3 fill = normalize(toEye + _CameraUp * 0.6 - _CameraRight * 0.45);
    float filled = Saturate(dot(normal, fill));
    vec3 color = Albedo(normal, toEye) * (Daylight(normal) * 0.74 + vec3(0.36, 0.32, 0.26) * filled);

    float sharpness = mix(10.0, 90.0, gloss * gloss);
    float glint = pow(Saturate(dot(normal, normalize(toEye + _SunDirection))), sharpness);
    float softGlint = pow(Saturate(dot(normal, normalize(toEye + fill))), sharpness);
    color += gloss * (glint * _SunColor + softGlint * 0.22) + grazing * _AmbientLight * (0.16 + 0.3 * gloss);

#ifdef GHOST
    // Whatever it wears, a ghost is ice blue, and its outfit shows only in the shading: so a racer's own ghost never
    // passes for the racer. It is darker than the snow and lighter than the forest, with a bright rim, and the haze
    // takes half as much of it, so that it keeps its outline as far as it can be seen.
    float shade = dot(color, vec3(0.3, 0.55, 0.15));
    vec3 ghost = vec3(0.1, 0.42, 0.95) * (0.5 + 0.7 * shade) + vec3(0.55, 0.88, 1.0) * grazing;
    oColor = vec4(ThroughAir(ghost, vAir * 0.5), (0.72 + 0.28 * grazing) * _PlayerDistance);
#else
    oColor = vec4(ThroughAir(color, vAir), 1.0);
#endif
}
#endif
