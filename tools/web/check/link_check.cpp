// Links every library of build-web/prefix into one WebAssembly program and makes each do a
// little real work under node, so that a library that built but cannot link or run shows here
// rather than in the game's first browser build. Prints one line a library and exits non-zero
// when any of them fails.
#define SDL_MAIN_HANDLED  // the check has its own main, as the game will
#include <SDL.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>
#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <raqm.h>
#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kLatinFont = "/fonts/NotoSans-Regular.ttf";
const char* const kHebrewFont = "/fonts/NotoSansHebrew-Regular.ttf";

// Hands `ok` back so that a check can print its line and return its verdict in one statement.
bool report(const char* library, bool ok, const std::string& detail) {
  std::printf("%-9s %s %s\n", library, ok ? "ok" : "FAILED", detail.c_str());
  return ok;
}

bool check_zlib() {
  const std::string text(4096, 'r');
  std::vector<Bytef> packed(compressBound(text.size()));
  // Each size goes in as the buffer's capacity and comes out as the bytes written, so uncompress
  // must run after compress has set `packed_size`.
  uLongf packed_size = packed.size();
  std::vector<Bytef> unpacked(text.size());
  uLongf unpacked_size = unpacked.size();
  const bool ok =
      compress(packed.data(), &packed_size, reinterpret_cast<const Bytef*>(text.data()), text.size()) == Z_OK &&
      uncompress(unpacked.data(), &unpacked_size, packed.data(), packed_size) == Z_OK &&
      std::string(unpacked.begin(), unpacked.begin() + unpacked_size) == text;
  return report("zlib", ok, std::to_string(text.size()) + " bytes to " + std::to_string(packed_size));
}

bool check_freetype() {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The chain stops at the first failure, leaving later handles null; the clean-up tests each one,
  // and frees the face before the library that owns it.
  bool ok = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kLatinFont, 0, &face) == 0 &&
            FT_Set_Pixel_Sizes(face, 0, 48) == 0 && FT_Load_Char(face, 'R', FT_LOAD_RENDER) == 0;
  const unsigned rows = ok ? face->glyph->bitmap.rows : 0;
  ok = ok && rows > 0;
  if (face != nullptr) FT_Done_Face(face);
  if (library != nullptr) FT_Done_FreeType(library);
  return report("freetype", ok, "R at 48 px is " + std::to_string(rows) + " rows high");
}

bool check_harfbuzz() {
  hb_blob_t* blob = hb_blob_create_from_file(kLatinFont);
  // HarfBuzz's create calls return an inert empty object on failure, not null, so a missing font
  // still reaches the shaping. It then gives one glyph a letter, six in all, which the test below
  // rejects.
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, "office", -1, 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font, buffer, nullptr, 0);
  const unsigned glyphs = hb_buffer_get_length(buffer);
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  // Noto Sans joins "ffi" into one ligature: fewer glyphs than letters means the font was read.
  return report("harfbuzz", glyphs > 0 && glyphs < 6, "office shapes to " + std::to_string(glyphs) + " glyphs");
}

bool check_fribidi() {
  const FriBidiChar alef = 0x05D0;
  // The Hebrew letter alef must be classed as strongly right to left, which shows that the
  // library's character tables are linked in.
  const bool ok = fribidi_get_bidi_type(alef) == FRIBIDI_TYPE_RTL;
  return report("fribidi", ok, std::string("alef is ") + fribidi_get_bidi_type_name(fribidi_get_bidi_type(alef)));
}

bool check_raqm() {
  // Hebrew laid out right to left: the first glyph drawn is the last letter typed.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  raqm_t* layout = raqm_create();
  const char text[] = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";
  size_t count = 0;
  raqm_glyph_t* glyphs = nullptr;
  // The length leaves out the terminating zero: four letters of two bytes each, eight bytes in
  // all.
  bool ok = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kHebrewFont, 0, &face) == 0 &&
            FT_Set_Pixel_Sizes(face, 0, 48) == 0 && raqm_set_text_utf8(layout, text, sizeof text - 1) &&
            raqm_set_freetype_face(layout, face) && raqm_layout(layout);
  if (ok) glyphs = raqm_get_glyphs(layout, &count);
  // Clusters are byte offsets into the text, here 0, 2, 4 and 6 in typing order. Set right to
  // left, the glyph furthest left is the last letter, so the first cluster must be 6;
  // left-to-right output would begin with 0.
  ok = ok && glyphs != nullptr && count == 4 && glyphs[0].cluster == 6;
  // The glyph array belongs to the layout, so the figure is copied out before raqm_destroy.
  const std::string first = glyphs != nullptr && count > 0 ? std::to_string(glyphs[0].cluster) : "none";
  raqm_destroy(layout);
  if (face != nullptr) FT_Done_Face(face);
  if (library != nullptr) FT_Done_FreeType(library);
  return report("raqm", ok, std::to_string(count) + " glyphs, first from byte " + first);
}

bool check_libthai() {
  // The dictionary is bundled beside the program; libthai looks in LIBTHAI_DICTDIR first.
  setenv("LIBTHAI_DICTDIR", "/libthai", 1);
  // The dictionary is looked up while the breaker is made, so the variable has to be set before
  // this call.
  ThBrk* breaker = th_brk_new(nullptr);
  const wchar_t text[] = L"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E04\u0E23\u0E31\u0E1A";
  int breaks[8] = {};
  const int found = breaker != nullptr ? th_brk_wc_find_breaks(breaker, text, breaks, 8) : -1;
  if (breaker != nullptr) th_brk_delete(breaker);
  // The text is two words, of six and four characters, so the first break falls at index 6. A
  // breaker that could not be made leaves `found` at -1 and `breaks[0]` at 0.
  const bool ok = found >= 1 && breaks[0] == 6;
  return report("libthai", ok, std::to_string(found) + " breaks, first at " + std::to_string(breaks[0]));
}

bool check_box2d() {
  b2World world(b2Vec2(0.0f, -10.0f));
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position.Set(0.0f, 10.0f);
  b2Body* body = world.CreateBody(&definition);
  b2CircleShape circle;
  circle.m_radius = 0.5f;
  body->CreateFixture(&circle, 1.0f);
  // Sixty steps make one second. Exact motion would end at 10 - 10/2 = 5; Box2D updates speed
  // before position, so it ends a little lower, near 4.92. The bounds of 4 and 6 leave room for
  // that and still catch a body that never moved.
  for (int step = 0; step < 60; ++step) world.Step(1.0f / 60.0f, 8, 3);
  const float y = body->GetPosition().y;
  return report("box2d", y < 6.0f && y > 4.0f, "a second's fall from 10 ends at " + std::to_string(y));
}

bool check_bullet() {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
  btStaticPlaneShape floor_shape(btVector3(0, 1, 0), 0);
  // Zero mass makes the floor static, so it holds the ball up without falling itself.
  btRigidBody floor(0, nullptr, &floor_shape);
  world.addRigidBody(&floor);
  btSphereShape ball_shape(0.5f);
  btVector3 inertia;
  ball_shape.calculateLocalInertia(1, inertia);
  btDefaultMotionState motion(btTransform(btQuaternion::getIdentity(), btVector3(0, 3, 0)));
  btRigidBody ball(btRigidBody::btRigidBodyConstructionInfo(1, &motion, &ball_shape, inertia));
  world.addRigidBody(&ball);
  // Four seconds under Bullet's default gravity of 10 downwards: the ball drops 2.5 units in about
  // 0.7 s and has the rest to settle.
  for (int step = 0; step < 240; ++step) world.stepSimulation(1.0f / 60.0f, 1);
  const btScalar y = ball.getCenterOfMassPosition().y();
  // The bodies are declared after the world and so are destroyed before it; they leave it first,
  // or it would be left holding pointers to dead bodies.
  world.removeRigidBody(&ball);
  world.removeRigidBody(&floor);
  // A ball of radius 0.5 on a plane at height 0 rests with its centre near 0.5. The size test
  // fails a double-precision btScalar, which takes eight bytes.
  const bool ok = sizeof(btScalar) == sizeof(float) && y > 0.45f && y < 0.55f;
  return report("bullet", ok,
                "ball rests at " + std::to_string(y) + ", btScalar of " + std::to_string(sizeof(btScalar)) + " bytes");
}

bool check_sdl2() {
  SDL_version version;
  SDL_GetVersion(&version);
  // Zero flags start no subsystem, so this needs no display or audio device under node.
  const bool ok = SDL_Init(0) == 0 && version.major == 2;
  SDL_Quit();
  return report(
      "sdl2", ok,
      std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch));
}

}  // namespace

int main() {
  bool ok = true;
  for (const auto check : {check_zlib, check_freetype, check_harfbuzz, check_fribidi, check_raqm, check_libthai,
                           check_box2d, check_bullet, check_sdl2}) {
    // `check()` stands on the left so that it runs even after an earlier failure; the other order
    // would skip every check after the first that failed.
    ok = check() && ok;
  }
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
