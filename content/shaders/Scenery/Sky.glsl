// The graded sky and the sun, behind the panorama of ranges and clouds.
#include "Mesh.glsl"

VARYING vec2 vUv;
VARYING vec3 vDirection;
VARYING vec3 vSky;

#ifdef VERTEX
// The colour of the air, from the horizon to the zenith.
uniform sampler2D _GlobalFogGradient;

void main() {
    gl_Position = (_WorldToClip * vec4(aPosition, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    vUv = aUv;
    vDirection = aPosition;
    vSky = textureLod(_GlobalFogGradient, vec2(aPosition.y, 0.5), 0.0).rgb;
}
#else
uniform sampler2D _Panorama;
uniform vec4 _GlobalSkyboxTint;
uniform vec4 _Color;

void main() {
    float fromSun = 1.0 - dot(normalize(vDirection), _SunDirection);
    vec3 sky = vSky + vec3(1.0, 0.86, 0.6) * (0.0009 / (fromSun + 0.0004) + 0.022 / (fromSun + 0.085));
    vec4 panorama = texture(_Panorama, vUv);
    vec3 color = ThroughAir(min(sky, 1.0), panorama) * _Color.rgb;
    oColor = vec4(mix(color, _GlobalSkyboxTint.rgb, _GlobalSkyboxTint.a), 1.0);
}
#endif
