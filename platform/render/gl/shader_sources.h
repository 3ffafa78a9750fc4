#pragma once

namespace engine::gl::shaders {

// GLSL bodies without their version line; the program helper adds the line for desktop GL 3.3
// core or GLES 3.0, which share this dialect.
// Functions every fragment shader may call (the dither, the premultiplied colour), set before
// each fragment body.
extern const char* const kFragmentCommon;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kBackgroundVertex;
extern const char* const kBackgroundFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kUiVertex;
extern const char* const kUiShapeFragment;
extern const char* const kUiPictureFragment;
extern const char* const kFlatFragment;

}  // namespace engine::gl::shaders
