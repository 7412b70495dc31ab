// The graded sky and the sun, behind the panorama of ranges and clouds.
#include "Mesh.glsl"

VARYING vec2 vUv;
VARYING vec3 vDirection;
VARYING vec3 vSky;
flat VARYING vec3 vTint;
flat VARYING vec3 vTintAdd;

#ifdef VERTEX
// The colour of the air, from the horizon to the zenith.
uniform sampler2D _GlobalFogGradient;
uniform vec4 _GlobalSkyboxTint;
uniform vec4 _Color;

void main() {
    gl_Position = (_WorldToClip * vec4(aPosition, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    vUv = aUv;
    vDirection = aPosition;
    vSky = textureLod(_GlobalFogGradient, vec2(aPosition.y, 0.5), 0.0).rgb;
    vTint = _Color.rgb * (1.0 - _GlobalSkyboxTint.a);
    vTintAdd = _GlobalSkyboxTint.rgb * _GlobalSkyboxTint.a;
}
#else
uniform sampler2D _Panorama;

void main() {
    float toSun = dot(vDirection, _SunDirection) * inversesqrt(dot(vDirection, vDirection));
    // The sun's disc and its wide glow, 0.0009 / (fromSun + 0.0004) + 0.022 / (fromSun + 0.085), over one division.
    float glow = (0.0229853 - 0.0229 * toSun) / ((1.0004 - toSun) * (1.085 - toSun));
    vec3 sky = vSky + vec3(1.0, 0.86, 0.6) * glow;
    vec4 panorama = texture(_Panorama, vUv);
    oColor = vec4(ThroughAir(min(sky, 1.0), panorama) * vTint + vTintAdd, 1.0);
}
#endif
