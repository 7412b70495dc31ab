// A shape in plain white, for a shadow's mask.
#include "Mesh.glsl"

void main() {
#ifdef VERTEX
    gl_Position = _WorldToClip * vec4(WorldPosition(), 1.0);
#else
    oColor = vec4(1.0);
#endif
}
