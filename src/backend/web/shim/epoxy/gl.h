// The browser build draws with WebGL2, which is OpenGL ES 3.0: the desktop renderer's GL
// header stands for the ES one there.
#pragma once
#include <GLES3/gl3.h>
