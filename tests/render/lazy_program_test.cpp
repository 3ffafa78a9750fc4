/*
 * Opens a window for its GL context and checks that a LazyProgram builds its shaders on the first
 * get() and not in its constructor. Later calls return the same program until release(), and a
 * failed build gives 0.
 */
#include "platform/render/gl/lazy_program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/sdl/sdl_window.h"
#include "platform/render/gl/shader_sources.h"
#include "tests/support/log_capture.h"

namespace {

class LazyProgramTest : public ::testing::Test {
 protected:
  // The window comes first because the GL functions are looked up through its context. A failed
  // ASSERT here keeps the test body from running with a null window or unloaded functions.
  void SetUp() override {
    std::string error;
    window = engine::sdl::SdlWindow::open({true, "test"}, error);
    ASSERT_TRUE(window) << error;
    const char* missing = nullptr;
    ASSERT_TRUE(engine::gl::load(gl, &engine::sdl::SdlWindow::procAddress, &missing)) << missing;
  }

  std::unique_ptr<engine::sdl::SdlWindow> window;
  engine::gl::Api gl;
};

TEST_F(LazyProgramTest, BuildsOnFirstUseAndKeepsTheProgram) {
  engine::gl::LazyProgram background(engine::gl::shaders::kBackgroundVertex, engine::gl::shaders::kBackgroundFragment);
  EXPECT_FALSE(background.built());
  const GLuint first = background.get(gl, window->gles());
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(background.built());
  EXPECT_EQ(background.get(gl, window->gles()), first);
  background.release(gl);
  EXPECT_FALSE(background.built());
}

TEST_F(LazyProgramTest, AProgramThatFailsIsLoggedOnceAndItsDrawsLeftOut) {
  testing_support::LogCapture log;
  engine::gl::LazyProgram broken(engine::gl::shaders::kBackgroundVertex, "void main() { fragColor = nothing; }");
  EXPECT_EQ(broken.get(gl, window->gles()), 0u);
  // A second call must not build again: another attempt would fail too and add a second log line.
  EXPECT_EQ(broken.get(gl, window->gles()), 0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("could not be built"), std::string::npos) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("fragment shader"), std::string::npos) << log.lines()[0];
}

}  // namespace
