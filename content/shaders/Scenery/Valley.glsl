// The ground away from the course: snow, forest floor and bare rock.
#include "Scenery/Snow.glsl"

VARYING vec4 vUvs;
VARYING vec4 vAir;
// How much of the woods' colour lies on the ground, which grows with the distance.
VARYING float vFar;

#ifdef VERTEX
uniform vec4 _ValleyMapping;

void main() {
    gl_Position = _WorldToClip * vec4(aPosition, 1.0);
    // Height goes into the detail's coordinates, which keeps it from smearing down a cliff.
    vUvs = vec4(aPosition.xz * _ValleyMapping.xy + _ValleyMapping.zw, (aPosition.xz + aPosition.y * vec2(0.3, 1.1)) / 330.0);
    vAir = AirTo(aPosition);
    vFar = Saturate((gl_Position.w - 250.0) / 600.0) * 0.85;
    PrepareSnow();
}
#else
uniform sampler2D _ValleyMap;
uniform sampler2D _RockDetail;

void main() {
    vec4 map = texture(_ValleyMap, vUvs.xy);
    vec2 detail = textureLod(_RockDetail, vUvs.zw, 0.0).rg - 0.5;
    float light = Sunlight(map.r);
    vec3 color = SnowColor(light + detail.x * 0.1 * map.r, map.g * 0.5 + map.a * 0.6);
    // Far off, the trees thin out and their colour lies on the ground instead.
    vec3 woods = vec3(0.13, 0.24, 0.29) + light * vec3(0.1, 0.11, 0.04);
    color = mix(color, woods, vFar * Saturate(map.g * (1.0 + 2.5 * detail.y)));
    vec3 rock = mix(vec3(0.29, 0.35, 0.5), vec3(0.58, 0.56, 0.58), light + detail.y * 0.7 - map.a * 0.3);
    color = mix(color, rock, Saturate((map.b + detail.x * 0.45 + detail.y * 0.5 - 0.5) * 7.0));
    oColor = vec4(ThroughAir(color, vAir), 1.0);
}
#endif
