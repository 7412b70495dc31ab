// Lays a premultiplied buffer over the picture.
#include "Fullscreen.glsl"

#ifdef FRAGMENT
uniform float _GlobalAlphaControl;

void main() {
    oColor = texture(_MainTex, vUv) * _GlobalAlphaControl;
}
#endif
