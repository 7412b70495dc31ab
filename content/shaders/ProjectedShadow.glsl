// Leaves the ground only the sky's light, where the mask is set.
#include "Mesh.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = _WorldToClip * vec4(aPosition, 1.0);
    vUv = aUv;
}
#else
uniform sampler2D _MainTex;
uniform float _Opacity;

void main() {
    vec2 blur = vec2(0.6, 0.25) / vec2(textureSize(_MainTex, 0));
    vec2 across = vec2(-blur.y, blur.x);
    float cover = texture(_MainTex, vUv + blur).r + texture(_MainTex, vUv - blur).r +
                  texture(_MainTex, vUv + across).r + texture(_MainTex, vUv - across).r;
    
    oColor = vec4(mix(vec3(1.0), _AmbientLight * 1.04, cover * 0.25 * _Opacity * _ShadowStrength), 1.0);
}
#endif
