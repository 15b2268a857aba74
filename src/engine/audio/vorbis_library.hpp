#pragma once

// stb_vorbis, the Ogg Vorbis decoder, configured the one way the game uses it: streams decoded from
// memory, no file access and no push-data interface. Define STB_VORBIS_HEADER_ONLY before including
// this for the declarations alone; vorbis_library.cpp compiles the decoder itself.
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>
