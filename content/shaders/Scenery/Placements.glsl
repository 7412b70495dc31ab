// Builds the vertices of a distributor's procedural draw from its data textures.
#include "Mesh.glsl"

#ifdef VERTEX
uniform sampler2D _Data;
uniform sampler2D _Triangles;
uniform sampler2D _Verticies;
uniform sampler2D _UVS;
uniform sampler2D _Colors;
uniform int _TriangleCount;
uniform int _IndexOffset;
// The number of placements that the distance allows, before it is rounded down.
uniform float _VisibleCount;
uniform float _ThinnedShare;

struct Placed {
    vec3 origin;
    vec3 scale;
    float shadow;
    // From 0 to 1, for whatever should differ between placements.
    float dice;
    int vertex;
};

// Which of the draw's placements this vertex belongs to.
int PlacementIndex() {
    return gl_VertexID / _TriangleCount;
}

// Placement `index`, for mesh vertex `vertex`. The last placements shrink away as the count falls, so that none pops.
Placed ReadPlacement(int index, int vertex) {
    vec4 first = Fetch(_Data, 2 * (index + _IndexOffset));
    vec4 second = Fetch(_Data, 2 * (index + _IndexOffset) + 1);
    float growth = Saturate((_VisibleCount - float(index) - 1.0 + step(_ThinnedShare, 0.0)) /
                            max(min(_ThinnedShare, 0.08) * _VisibleCount, 1e-3));
    return Placed(first.xyz, vec3(first.w, second.xy) * growth, second.z, second.w, vertex);
}

Placed ReadPlaced() {
    int index = PlacementIndex();
    return ReadPlacement(index, int(Fetch(_Triangles, gl_VertexID - index * _TriangleCount).x));
}

// A level unit vector to the right, for a card at `origin` that faces the camera.
vec3 CardRight(vec3 origin) {
    vec2 away = normalize(origin.xz - _CameraPosition.xz);
    return vec3(away.y, 0.0, -away.x);
}
#endif
