// Faceted boulders under caps of snow. A vertex's uv and blue channel hold its normal.
#include "Scenery/Placements.glsl"

VARYING vec3 vStone;
VARYING vec3 vSnow;
VARYING float vCover;

#ifdef VERTEX
void main() {
    Placed rock = ReadPlaced();
    vec4 paint = Fetch(_Colors, rock.vertex);
    float angle = rock.dice * 6.283;
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    vec3 corner = Fetch(_Verticies, rock.vertex).xyz;
    corner.xz = turn * corner.xz;
    vec3 normal = vec3(turn * Fetch(_UVS, rock.vertex).xy, paint.b).xzy;
    vec3 position = rock.origin + corner * rock.scale;
    gl_Position = _WorldToClip * vec4(position, 1.0);

    vec4 air = AirTo(position);
    vec3 sun = _SunColor * (1.0 - rock.shadow);
    vec3 stone = mix(vec3(0.46, 0.47, 0.5), vec3(0.62, 0.59, 0.57), paint.g);
    vStone = ThroughAir(stone * (_AmbientLight * (0.9 + 0.2 * normal.y) + 1.3 * sun * Saturate(dot(normal, _SunDirection))), air);
    vec3 rounded = normalize(corner + normal * 0.3 + vec3(0.0, 0.4, 0.0));
    vSnow = ThroughAir(_AmbientLight * 1.08 + sun * Saturate(0.15 + dot(rounded, _SunDirection)) * 0.85, air);
    vCover = paint.r - 0.36 - 0.2 * fract(rock.dice * 17.0);
}
#else
void main() {
    oColor = vec4(mix(vStone, vSnow, Saturate(vCover * 40.0)), 1.0);
}
#endif
