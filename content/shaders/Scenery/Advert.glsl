// The face of an advert board.
#define TEXTURED
#define TWO_SIDED
#define CLEARING
#define _MainTex _BaseMap
#include "Lit.glsl"
