// A shadow laid on the ground as a mesh, for something that may go away: leaves the ground only the sky's light, as
// far as the vertices' alpha says.
#include "Mesh.glsl"

VARYING float vCover;

#ifdef VERTEX
void main() {
    gl_Position = _WorldToClip * vec4(WorldPosition(), 1.0);
    vCover = aColor.a;
}
#else
void main() {
    oColor = vec4(mix(vec3(1.0), _AmbientLight * 1.04, vCover * _ShadowStrength), 1.0);
}
#endif
