// Colour without light. Option: TEXTURED.
#include "Mesh.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position = WorldPosition();
    gl_Position = _WorldToClip * vec4(position, 1.0);
    vColor = aColor * _Color;
    vColor.rgb = ThroughAir(vColor.rgb, AirTo(position));
    vUv = aUv;
}
#else
uniform sampler2D _MainTex;

void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUv);
#endif
}
#endif
