// The real game's platform: an SDL2 window and renderer, SDL_ttf text, SDL_mixer sound,
// SDL_image files, the user's folder for stores and files, keyboard, mouse, touch and gamepads.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/atlas_skyline.h"
#include "platform/sdl/soft_triangles.h"
#include "platform/sdl/soft_workers.h"
#include "platform/sdl/sound_maker.h"
#include "platform/sdl/trace_log.h"
#include "platform/text_metrics.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Rect;
struct Mix_Chunk;
typedef struct _TTF_Font TTF_Font;
typedef struct _SDL_GameController SDL_GameController;
typedef struct _SDL_Joystick SDL_Joystick;
union SDL_Event;
class WebFetcher;

// The folders searched by default: `leaf` beside the program, then in the source tree it was
// built from.
std::vector<std::string> DefaultSdlFolders(const char* leaf);
// The first of `dirs` that is a folder, empty when none is.
std::string FirstFolder(const std::vector<std::string>& dirs);

// The software rasteriser an OpenGL renderer string names ("llvmpipe", "softpipe", "swrast"),
// empty when it names none: then the driver is a graphics card's.
std::string RasteriserIn(const std::string& glRenderer);

struct SdlSettings {
  FontFaces fonts;
  std::string title = "Cellblock";
  // A fixed stage (and first window) size; 0 takes the window's drawable size at start-up.
  int stageWidth = 0, stageHeight = 0;
  // The folder of stores and user files; empty uses SDL's preference path for the game.
  std::string prefPath;
  // Searched in order for `<name>.png` pictures and `sounds/<name>.wav` sounds.
  std::vector<std::string> assetDirs = DefaultSdlFolders("assets");
  // Searched in order for the shipped data files, after the user's own copies.
  std::vector<std::string> dataDirs = DefaultSdlFolders("data");
  // Whether trace lines go to the error stream (CELLBLOCK_TRACE in the environment, or the
  // game's --trace flag); quiet otherwise.
  bool trace = TraceAsked();
};

// Settings for a run of the real game that touches nothing of the user's: a fixed stage, the
// stores under `root`, the generated art (never a replacement file) and the shipped data.
SdlSettings ScratchSettings(const std::string& root, int stageW, int stageH);

class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(const SdlSettings& settings);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Whether the window, renderer and stage came up; the game cannot run otherwise.
  bool Ok() const { return ok_; }
  bool QuitRequested() const { return quitRequested_; }
  // Sleeps until the next frame is due at the frame rate.
  void WaitForNextFrame();
  // The last drawn stage (the output-sized picture in high-resolution full screen), 0xAARRGGBB.
  bool ReadStagePixels(std::vector<uint32_t>& argb, int& w, int& h);
  bool SaveScreenshot(const std::string& pngPath);
  // The catalogue sound names are looked up in; Present also takes it from its argument. Its
  // sounds are made from then on, on a thread of their own.
  void UseCatalogue(const AssetCatalogue& assets);
  // Whether every sound of the catalogue is made, with how many are and how many there are.
  bool SoundsMade(int& made, int& queued) const;
  // Blocks until every sound of the catalogue is made: for tests and tools, never in a frame.
  void AwaitSounds();
  // The renderer SDL gave the window ("opengl", "software", ...).
  const std::string& RendererName() const { return rendererName_; }
  // The draw calls the last Present made into the stage.
  int DrawCalls() const { return drawCalls_; }

  StageInfo Stage() const override;
  void SetFrameRate(int fps) override;
  int FrameRate() const override { return frameRate_; }
  void SetScaleMode(int mode) override;
  void SetFullscreen(bool on) override;
  bool Fullscreen() const override;
  void SetFullscreenSourceStage(bool stageSize) override { sourceStage_ = stageSize; }
  void SetRenderQuality(int quality) override;
  // Desktop windows have no context menu of their own to hide.
  void HideContextMenu() override {}
  void OpenLink(const std::string& url) override;
  void StartTextInput(const std::string& current, int maxCharacters) override;
  void Quit() override { quitRequested_ = true; }
  // The share of the catalogue's sounds made: the loading screen waits for them all.
  double LoadedPercent() const override;
  void Trace(const std::string& line) override;
  bool Tracing() const override { return traceLog_ && traceLog_->On(); }

  void PlaySound(const std::string& name, double volume) override;
  int PlayChannel(const std::string& name, int startMs, int loops, double volume) override;
  void SetChannelVolume(int channel, double volume) override;
  void StopChannel(int channel) override;
  void StopAllSounds() override;

  bool ReadStore(const std::string& name, StoreData& out) override;
  bool TakeStoreCopy(const std::string& name, StoreData& out) override;
  bool FlushStore(const std::string& name, const StoreData& data) override;

  void RequestFile(const std::string& name) override;
  void RequestShippedFile(const std::string& name) override;
  std::string UserFilePath(const std::string& name) const override { return PrefFile(name); }
  bool WriteUserFile(const std::string& name, const std::string& contents) override;
  void RequestWeb(const std::string& url, size_t maxBytes) override;

  void PollEvents(std::vector<PlatformEvent>& out) override;
  bool GamepadsSupported() const override { return gamepadsSupported_; }
  std::vector<PadDevice> Gamepads() const override;
  void NameControl(int deviceId, const std::string& controlId, const std::string& name) override;

  double TextWidth(int font, double size, bool bold, const std::string& text) override;
  void Present(const DisplayList& display, const AssetCatalogue& assets) override;

 private:
  // Stage pixels to output pixels: out = stage * scale + offset.
  struct Fit {
    double sx = 1, sy = 1, x = 0, y = 0;
  };
  // Where one painted frame lies: a rectangle of an atlas page, or a large picture's own texture.
  struct Picture {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool own = false;     // the texture is this picture's alone
    bool opaque = false;  // no pixel lets anything show through
    bool empty = false;   // nothing to draw: every pixel is clear
    // The part of the whole picture the texture holds, as shares of its width and height: the
    // clear margin round a small picture is left off, so it is never drawn.
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    // Where a picture of its own that lets something show through hides what lies behind it, as
    // shares of the whole picture (empty when nowhere).
    float ox0 = 0, oy0 = 0, ox1 = 0, oy1 = 0;
    double scale = 0;     // pixels per asset unit it was painted at
    uint32_t drawn = 0;   // the Present that last drew it
    // With the software renderer, the texture's pixels where a picture of its own keeps them
    // (an atlas page's are found from the page).
    SoftPixels pixels;
    std::shared_ptr<const std::vector<uint32_t>> keep;  // what `pixels` lies in, when it is ours
  };
  // One texture that many small pictures share, each laid at the lowest place it fits.
  struct AtlasPage {
    SDL_Texture* texture = nullptr;
    int height = 0;  // rows: the first page is a whole one, later ones as tall as they need
    AtlasSkyline skyline;
    // With the software renderer, the page's pixels too, which turned pictures are filled from.
    std::vector<uint32_t> pixels;
  };
  // The textures of one catalogue entry, made on first use at the current art scale.
  struct AssetTextures {
    DrawRecipe draw = nullptr;  // what they were made from: a replaced entry is remade
    int width = 0, height = 0, frames = 0;
    std::array<int, 8> param{};
    bool fileChecked = false;
    std::string filePath;             // the picture file that replaces the recipe, if any
    SDL_Texture* file = nullptr;      // all frames of the file side by side
    SDL_Texture* fileMul = nullptr;   // the same, premultiplied for multiply drawing
    int fileWidth = 0, fileHeight = 0;
    std::vector<Picture> painted, paintedMul;  // by frame - 1
    // Small pictures drawn much larger than the art scale (a portrait's head), painted again at
    // the size they are shown on a texture of their own, by frame - 1.
    std::vector<Picture> enlarged, enlargedMul;
    // Copies brightened by a tint above 1, which vertex colours cannot carry.
    struct Bright {
      int frame = 0;
      float red = 1, green = 1, blue = 1;
      Picture picture;
    };
    std::vector<Bright> bright;
  };
  // One text handle's rendered texture and what it was rendered from.
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    bool rendered = false;
    uint32_t version = 0, colour = 0;
    int pixels = 0, font = 0;
    bool bold = false, multiply = false;
    int width = 0, height = 0;
    std::vector<uint32_t> texels;  // with the software renderer, the texture's pixels, filled from
  };
  struct Pad {
    int id = 0;
    std::string name;
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
    std::vector<PadControl> controls;  // every control id the pad's changes arrive under
  };
  struct SoundStream;  // one channel's playing of a long sound (sdl_audio.cpp)
  struct MixerChannel {
    int generation = 0;
    Mix_Chunk* part = nullptr;  // a chunk starting inside a sound, owned while it plays
    // The long sound the channel plays and its playing, which the mixer owns from the start
    // and frees when the channel stops.
    const LongSound* longSound = nullptr;
    SoundStream* stream = nullptr;
  };
  struct Finger {
    int64_t sdlId = 0;
    bool down = false;
  };

  // Start-up, fitting, stores and files (sdl_platform.cpp).
  bool OpenWindow(const SdlSettings& settings);
  bool MakeStageTarget();
  bool UseFramePicture(int w, int h, SDL_Surface* onto = nullptr);
  bool OutputSize(int& w, int& h) const;
  Fit FitStage(int outW, int outH) const;
  bool HighResActive() const;
  void WindowToStage(int wx, int wy, double& sx, double& sy) const;
  void NormalToStage(float nx, float ny, double& sx, double& sy) const;
  std::string PrefFile(const std::string& name) const;
  void DeliverFiles(std::vector<PlatformEvent>& out);

  // Drawing (sdl_draw.cpp).
  void DrawObject(const DisplayList& d, const AssetCatalogue& cat, int h);
  // The clip now in force, so that one object's narrower clip can be undone after it: the shown
  // part of the target, and whether SDL cuts its own drawing to it.
  struct ClipState {
    bool on = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  ClipState CurrentClip() const;
  void SetClip(const ClipState& c);
  SDL_Rect ClipRect() const;
  bool NarrowClip(const DisplayList& d, int h);
  void RestoreClip(const ClipState& outer);
  void DrawImage(const DisplayList& d, const AssetCatalogue& cat, int h);
  void DrawText(const DisplayList& d, int h);
  void DrawQuad(const Picture& pic, BlendMode blend, double x0, double y0, double w, double h,
                const DrawTransform& t);
  // Pictures drawn in this blend are taken premultiplied by their alpha.
  bool TakesPremultiplied(BlendMode blend) const {
    return blend == BlendMode::Multiply || (blend == BlendMode::Screen && screenBlend_);
  }
  struct DrawRun;
  void Queue(SDL_Texture* tex, int blend, const SDL_Vertex* quad, bool alone, bool fill, const SoftPixels& source,
             const std::shared_ptr<const std::vector<uint32_t>>& keep);
  void Flush();
  void SendRun(SDL_Texture* tex, int blend, bool fill, int firstVertex, int vertices, int firstIndex, int indices);
  void DrawRunNow(const DrawRun& run);
  bool CoveredRect(const SDL_Vertex* quad, SDL_Rect& covered) const;
  void ClearFrame();
  void ClearAround(const SDL_Rect& keep);
  SoftPixels PagePixels(const SDL_Texture* tex) const;
  void ShowFrame();
  bool RedrawLastFrame();
  void Retire(SDL_Texture*& tex);
  void DestroyRetired();
  AssetTextures& EntryTextures(const AssetCatalogue& cat, int index);
  const Picture* PaintedPicture(AssetTextures& at, const AssetEntry& entry, int frame, bool mul,
                                double drawnScale);
  const Picture* BrightPicture(AssetTextures& at, const AssetEntry& entry, int frame, const DrawTransform& t);
  bool PlacePicture(Picture& pic, const uint32_t* argb, int w, int h, int pitchPixels, bool mul, bool large);
  void ResetAtlas();
  void ReleaseUnusedPictures(uint32_t unusedFrames);
  SDL_Texture* FileTexture(AssetTextures& at, bool mul);
  SDL_Texture* MakeTexture(const uint32_t* argb, int w, int h, int pitchPixels, bool premultiply);
  SDL_Texture* NewTexture(int w, int h);
  void UploadRows(SDL_Texture* tex, const uint32_t* argb, int w, int first, int rows, int pitchPixels, bool premultiply);
  bool PaintInBandsTo(Picture& pic, const AssetEntry& entry, int frame, double scale, bool mul);
  TTF_Font* GetFont(int font, int pixels, bool bold);
  void FreeAssetTextures();
  void FreeTextTextures();

  // Sound (sdl_audio.cpp).
  void OpenAudio();
  void CloseAudio();
  Mix_Chunk* SoundChunk(const std::string& name);
  int StartOnFreeChannel(Mix_Chunk* chunk, Mix_Chunk* part, int loops, double volume,
                         SoundStream* stream = nullptr);
  static void FillStream(int channel, void* out, int len, void* stream);
  static void EndStream(int channel, void* stream);
  int StartLongSound(const std::string& name, int startMs, int loops, double volume);
  void ForgetStreams(int channel);
  void EndFinishedStreams();
  int ChannelOf(int handle) const;

  // Input (sdl_input.cpp).
  void HandleEvent(const SDL_Event& e, std::vector<PlatformEvent>& out);
  void HandleKey(const SDL_Event& e, std::vector<PlatformEvent>& out);
  void HandleWindowEvent(const SDL_Event& e, std::vector<PlatformEvent>& out);
  void HandlePadEvent(const SDL_Event& e, std::vector<PlatformEvent>& out);
  void AddPad(int deviceIndex, std::vector<PlatformEvent>& out);
  void RemovePad(int instanceId, std::vector<PlatformEvent>& out);
  Pad* FindPad(int instanceId);
  static void ListControls(Pad& pad);
  int FingerSlot(int64_t sdlId, bool claim);
  void SetActive(bool active, std::vector<PlatformEvent>& out);
  void ClosePads();

  std::unique_ptr<TraceLog> traceLog_;  // first made, last gone
  bool ok_ = false;
  bool sdlStarted_ = false, imgStarted_ = false;
  bool quitRequested_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* stageTarget_ = nullptr;
  SDL_Texture* outputTarget_ = nullptr;  // high-resolution full screen draws here
  SDL_Texture* lastTarget_ = nullptr;
  // With the software renderer, the picture every frame is drawn into, then shown in the
  // window: the stage's size, or the screen's in high-resolution full screen. Turned pictures
  // are filled into it by our own code.
  SDL_Surface* frame_ = nullptr;
  bool frameOnWindow_ = false;  // the frame picture is the window's own pixels
  SDL_Surface* windowView_ = nullptr;  // the window's pixels seen in the frame picture's format
  int outputTargetW_ = 0, outputTargetH_ = 0;
  std::string rendererName_;
  bool software_ = false;  // SDL's software renderer draws the frames
  bool screenBlend_ = false;  // the screen blend can be drawn (else such pictures blend normally)
  int drawCalls_ = 0;
  int maxTextureW_ = 0, maxTextureH_ = 0;
  int stageW_ = 0, stageH_ = 0;
  int frameRate_ = 15;
  int scaleMode_ = 1;
  bool sourceStage_ = true;
  int renderQuality_ = 1;
  uint64_t nextFrame_ = 0;
  std::string os_;

  SdlSettings settings_;
  std::string prefDir_;  // ends with '/' when set
  bool dataFolder_ = false;  // one of the folders of shipped data is there
  std::unique_ptr<StoreFolderDisk> storeDisk_;  // the stores in prefDir_, when there is one
  std::unique_ptr<StoreKeeper> storeKeeper_;
  std::vector<std::string> fileRequests_, fileBatch_;
  std::vector<bool> shippedOnly_, shippedBatch_;  // per request: the shipped file alone
  std::unique_ptr<WebFetcher> web_;  // made with the first web request

  // Drawing state: the view maps stage pixels to the target's pixels.
  Fit view_;
  double artScale_ = 0;   // pixels per asset unit of every cached picture
  double textScale_ = 1;  // text texture pixels per stage pixel
  std::vector<AssetTextures> assetTextures_;
  std::vector<AtlasPage> atlas_;
  int atlasW_ = 0, atlasH_ = 0;  // pixels across and down a page
  uint32_t presents_ = 0;  // frames drawn so far
  std::vector<uint32_t> gutter_;  // a picture on its way to a page
  // One draw call: a stretch of the frame's vertices and of its indices (which count from the
  // stretch's first vertex), on one texture with one blend.
  struct DrawRun {
    SDL_Texture* texture = nullptr;
    int blend = 0;
    bool fill = false;  // filled into the frame picture by our own code rather than SDL's
    int firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
    bool clipped = false;  // drawn inside the clip rectangle, in target pixels
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
  };
  // The frame's quads and its draw calls, kept until the next frame so it can be drawn again
  // to be read back; the run under way starts at runVertex0_ and runIndex0_.
  std::vector<SDL_Vertex> frameVertices_;
  // Where each of the frame's quads takes its texels from and its blend, by quad: a run our own
  // code fills may cross textures and blends, since it lays each quad on by itself.
  std::vector<SoftQuad> frameQuads_;
  // Hold the pixels of the large pictures the frame's quads draw from until the next frame.
  std::vector<std::shared_ptr<const std::vector<uint32_t>>> frameKeeps_;
  std::vector<int> frameIndices_;
  std::vector<DrawRun> runs_;
  int runVertex0_ = 0, runIndex0_ = 0;
  SDL_Texture* batchTexture_ = nullptr;
  int batchBlend_ = 0;
  bool batchFill_ = false;
  bool clearPending_ = false;  // the frame picture is still to be cleared before the first draw
  std::unique_ptr<SoftWorkers> softWorkers_;  // share the large fills, made with the first
  std::vector<SDL_Texture*> retired_;  // replaced while a frame was drawn; freed with the next
  double clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // the shown part of the target
  bool clipOn_ = false;  // SDL's own drawing is cut to it
  std::vector<TextTexture> textTextures_;
  TextMetrics textMetrics_;  // the faces texts are drawn and measured in
  PixelCanvas canvas_;
  std::vector<uint32_t> scratch_;

  // Sound state.
  const AssetCatalogue* catalogue_ = nullptr;
  bool audioOpen_ = false;
  int mixRate_ = 22050, mixChannels_ = 1, mixFrameBytes_ = 2;
  uint16_t mixFormat_ = 0x8010;  // AUDIO_S16LSB until the mixer says otherwise
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr for a long sound or a miss
  std::unordered_map<std::string, std::unique_ptr<LongSound>> longSounds_;
  Mix_Chunk* silence_ = nullptr;  // what a channel playing a long sound plays underneath it
  std::vector<MixerChannel> mixerChannels_;
  std::unique_ptr<SoundMaker> soundMaker_;  // with the mixer
  size_t queuedEntries_ = 0;  // the catalogue's size when its sounds were last queued

  // Input state.
  bool gamepadsSupported_ = false;
  bool active_ = true;
  bool textInput_ = false;
  std::string textOriginal_, textBuffer_;
  int textCap_ = 0;  // the characters the typed text stops at
  std::vector<Pad> pads_;
  std::array<Finger, 10> fingers_{};
};
