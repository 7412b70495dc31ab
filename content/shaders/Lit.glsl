// Figures and props. Options: TEXTURED, GLOSSY, CUTOUT, TWO_SIDED for cloth that the sun shines through, CLEARING for
// what makes way where it stands between the camera and the player, and THIN for what must not break up far off.
#include "Mesh.glsl"

VARYING vec4 vColor;
VARYING vec4 vAir;
VARYING vec2 vUv;
#ifdef GLOSSY
VARYING vec3 vNormal;
VARYING vec3 vToEye;
#endif
#ifdef CLEARING
VARYING vec3 vPosition;
#endif

#ifdef VERTEX
uniform vec4 _Color;
#ifdef THIN
uniform vec2 _TargetSize;

// Moves the vertex out along its normal by about half a pixel of the target, so that a shape thinner than a pixel far
// off, such as a pole, stays whole instead of falling apart into dots.
vec3 Thickened(vec3 position, vec3 normal) {
    float depth = max((_WorldToClip * vec4(position, 1.0)).w, 0.01);
    float pixelsPerMetre = abs((_WorldToClip * vec4(_CameraUp, 0.0)).y) * 0.5 * _TargetSize.y / depth;
    return position + normal * (0.6 / max(pixelsPerMetre, 1e-3));
}
#endif

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
#ifdef THIN
    position = Thickened(position, normal);
#endif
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
#ifdef CLEARING
    vPosition = position;
#endif
}
#else
uniform sampler2D _MainTex;
uniform float _Gloss;
uniform sampler2D _GlobalSecondaryMatCap;
uniform vec3 _GlobalSecondaryMatCapColor;
#ifdef CLEARING
#include "SightClearing.glsl"
#endif

void main() {
#ifdef CLEARING
    if (IsInSightOfPlayer(vPosition)) {
        discard;
    }
#endif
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
