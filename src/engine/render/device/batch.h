#pragma once

#include <algorithm>
#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/device/atlas.h"
#include "engine/render/device/damage_map.h"
#include "engine/render/device/image_maker.h"
#include "engine/render/draw_stats.h"

namespace engine {

/// Gathers a frame's triangles over the atlas and hands them to the renderer in as few calls as it can.
/// Positions are the target's pixels, from its bottom left corner, y up.
class Batch {
 public:
  explicit Batch(SDL_Renderer* renderer);

  /// Starts on the renderer's current target: a window's, or that of a capture.
  void Begin(glm::ivec2 size, bool isWindow);
  /// Ends a draw call: what comes next may be clipped otherwise.
  void Flush();
  /// Hands the frame to the renderer. A window's frame that is the same as the one it showed last is not drawn again,
  /// and then this returns false.
  bool End();
  /// The window's next frame is drawn whatever it holds, as after the window was covered.
  void Invalidate() {
    _shown.reset();
    _canvasIsShown = false;
  }
  const DrawStats& Stats() const { return _stats; }

  void SetClip(const Rect& pixels);
  void Clear(Pixel color);

  /// The index that the next vertex gets.
  int NextVertex() const { return int(_vertexCount); }
  /// The default `uv` is plain white.
  int AddVertex(glm::vec2 position, Pixel color, glm::vec2 uv = {0, 0}) {
    if (_vertexCount == _vertices.size()) [[unlikely]]
      Grow(_vertices);
    _vertices[_vertexCount] = {{position.x, _height - position.y}, color, uv};
    return int(_vertexCount++);
  }
  void AddTriangle(int a, int b, int c) {
    if (_indexCount + 3 > _indices.size()) [[unlikely]]
      Grow(_indices);
    int* corners = &_indices[_indexCount];
    corners[0] = a;
    corners[1] = b;
    corners[2] = c;
    _indexCount += 3;
  }
  /// The corners go round.
  void AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

  /// The longest side, in pixels, that an image may have.
  int MaxImageSide() const { return _atlas->Side() / 2 - kImageSlack; }
  /// The image under `key`, made by `make` if the atlas lacks it. This may flush: call it before adding vertices.
  template <class Make>
  const AtlasRegion& Image(const AtlasKey& key, const Make& make) {
    const AtlasRegion* region = _atlas->Find(key);
    if (region != nullptr) return *region;
    AtlasImage made = make();
    return Insert(key, made);
  }
  /// The same for an image that takes long to make, a sprite rasterised or a picture decoded from its file. A capture
  /// makes it at once. A window's frame has it made on the maker's threads, with the others that it lacks, and gets an
  /// empty region for now: then it is drawn again once they are in (`DrawAgain`), or the frame shows what lies under
  /// it, and a later one shows the image.
  const AtlasRegion& SlowImage(const AtlasKey& key, ImageMaker::Make make, ImageMaker::Priority priority);
  /// After a window's frame has been drawn: whether it lacked images that are in the atlas now, so that it is to be
  /// drawn again from the start. Waits for those it lacks until `until` at most, but never for those that can come
  /// later.
  bool DrawAgain(ImageMaker::Clock::time_point until);
  /// For when the renderer has lost its textures.
  void ForgetImages();
  /// Draws once in each way that a window's frame draws, so that the driver has them ready for the first frames.
  void WarmUp();

 private:
  static constexpr int kImageSlack = 16;  ///< Lets two of the largest images lie side by side, margins and all.
  /// Of the images that the maker made, a frame takes in so many pixels at most: the driver's copying of them into
  /// the atlas took 14 ms for a screenful, the first frame of a ride's world.
  static constexpr int kMadePixelsInAFrame = 1 << 20;

  struct Vertex {
    glm::vec2 position;
    Pixel color;
    glm::vec2 uv;
  };
  /// What the renderer is asked to do, in order.
  struct Command {
    enum class Kind { Clip, Clear, Draw } kind;
    std::optional<PixelArea> clip;  ///< None for no clip.
    Pixel color{};
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    bool operator==(const Command&) const = default;
  };
  /// The parts of a frame that decide what it shows.
  struct Frame {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Command> commands;
  };

  const AtlasRegion& Insert(const AtlasKey& key, AtlasImage& image);
  /// Starts gathering the frame again.
  void Restart();
  /// Whether there were images that the maker has made, and room for them in this frame.
  bool InsertMade();
  void RecycleAtlas();
  /// Empty, in place of the one there is.
  void NewAtlas(int side);
  /// Sends the commands that have not been sent yet; with `damage`, drawing only within it, and only the triangles
  /// that reach into it.
  void Submit(const std::optional<PixelArea>& damage = std::nullopt);
  /// From the atlas.
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
  /// Of the draw call, the triangles that reach into the part, into `_within`.
  void TrianglesWithin(const Command& command, const PixelArea& part);
  static bool IsLike(const Vertex& now, const Vertex& shown);
  /// Whether the window shows this frame already, near enough.
  bool IsAsShown() const;
  /// Where this frame differs from the one shown, in the target's pixels from the top left; nothing if it may differ
  /// anywhere, or if it differs in more than `share` of the target.
  std::optional<std::vector<PixelArea>> Damage(float share) const;
  /// Shows the window's frame: where little of it changed, by drawing that part again on the canvas.
  void SubmitToWindow();
  /// Makes room for more, apart from the adding, which stays small enough to be inlined into each shape's loop.
  template <class T>
  static void Grow(std::vector<T>& items) {
    constexpr std::size_t kFirstRoom = 1024;
    items.resize(std::max(kFirstRoom, 2 * items.size()));
  }

  SDL_Renderer* _renderer;
  std::optional<Atlas> _atlas;
  // Their sizes only grow: the counts tell how many are in use.
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::size_t _vertexCount = 0;
  std::size_t _indexCount = 0;
  std::vector<Command> _commands;
  std::vector<int> _within;       ///< The indices of a draw call that reach into the part drawn again.
  std::size_t _flushedIndex = 0;  ///< Where the draw call that is being gathered begins.
  std::size_t _sentCommands = 0;
  float _height = 0;
  glm::ivec2 _targetSize{0};
  bool _isWindow = false;
  int _pixelsToInsert = 0;
  bool _lacksImages = false;                      ///< This frame asked the maker for images.
  bool _lacksUrgentImages = false;                ///< For images that it does not show what lies under instead.
  Atlas::FrameNumber _frame = 0;                  ///< Counts those begun, captures among them.
  std::optional<Atlas::FrameNumber> _shownFrame;  ///< The one the window showed last.
  bool _recycledSinceWhole = false;               ///< No frame has been drawn whole since the atlas was started afresh.
  bool _atlasChanged = true;                      ///< Since the window's last frame.
  bool _atlasEmptied = true;                      ///< Since the window's last frame: its images may lie elsewhere now.
  /// What the window shows, kept so that a frame in which little changes draws only that part again and copies the
  /// rest. The window's own buffer cannot serve: it is undefined once shown.
  SdlHandle<SDL_Texture> _canvas;
  glm::ivec2 _canvasSize{0};
  bool _canvasIsShown = false;
  std::optional<Frame> _shown;  ///< The window's last frame, so long as the window still shows it.
  DrawStats _stats;
  ImageMaker _maker;  ///< Last, so that its threads stop first.
};

}  // namespace engine
