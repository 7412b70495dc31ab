// Copies a depth texture into the depth buffer, pushed away by a share of its distance.
#include "Fullscreen.glsl"

#ifdef FRAGMENT
uniform float _DepthOffset;

void main() {
    gl_FragDepth = mix(texture(_MainTex, vUv).r, 1.0, _DepthOffset);
    oColor = vec4(0.0);
}
#endif
