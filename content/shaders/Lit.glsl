// Figures and props. Options: TEXTURED, GLOSSY, CUTOUT, and TWO_SIDED for cloth that the sun shines through.
#include "Mesh.glsl"

VARYING vec4 vColor;
VARYING vec4 vAir;
VARYING vec2 vUv;
#ifdef GLOSSY
VARYING vec3 vNormal;
VARYING vec3 vToEye;
#endif

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
#ifdef TWO_SIDED
    normal = normalize(faceforward(normal, -_SunDirection, normal) + _SunDirection);
#endif
    gl_Position = _WorldToClip * vec4(position, 1.0);
    vColor = aColor * _Color * vec4(Daylight(normal), 1.0);
    vAir = AirTo(position);
    vUv = aUv;
#ifdef GLOSSY
    vNormal = normal;
    vToEye = normalize(_CameraPosition - position);
#endif
}
#else
uniform sampler2D _MainTex;
uniform float _Gloss;
uniform sampler2D _GlobalSecondaryMatCap;
uniform vec3 _GlobalSecondaryMatCapColor;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) {
        discard;
    }
    color.a = 1.0;
#endif
#ifdef GLOSSY
    vec3 normal = normalize(vNormal);
    float highlight = pow(Saturate(dot(normal, normalize(vToEye + _SunDirection))), 40.0);
    vec2 matcap = vec2(dot(normal, _CameraRight), dot(normal, _CameraUp)) * 0.5 + 0.5;
    color.rgb += _Gloss * (highlight * 1.4 * _SunColor +
                           texture(_GlobalSecondaryMatCap, matcap).rgb * _GlobalSecondaryMatCapColor);
#endif
    oColor = vec4(ThroughAir(color.rgb, vAir), color.a);
}
#endif
