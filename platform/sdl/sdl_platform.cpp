#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/file_io.h"
#include "platform/store_files.h"
#include "platform/web/web_fetch.h"

namespace {

// The window's first size, which fixes the stage: a view 600 units high frames the tallest
// places exactly and shows the figures at a size a fight can be read at.
constexpr int kWindowW = 900, kWindowH = 600;
// The size of an atlas page, where the renderer allows it: the busiest scene's figures, objects,
// effects and gauges all fit one page (some four fifths of it), so their runs break only where the
// blend changes. Twice as tall as wide, each picture's texture coordinates are whole multiples of
// a power of two, which a renderer samples alike wherever on the page it lies.
constexpr int kAtlasW = 1024, kAtlasH = 2048;

// Store names are the game's own words: anything else could step outside the folder.
bool ValidStoreName(const std::string& name) {
  if (name.empty()) return false;
  for (char ch : name) {
    const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                    (ch >= '0' && ch <= '9') || ch == '_' || ch == '-';
    if (!ok) return false;
  }
  return true;
}

// A data file name must name a file inside the folder, never a path out of it.
bool ValidFileName(const std::string& name) {
  if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
  for (char ch : name) {
    if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 32) return false;
  }
  return true;
}

// A folder path ready to have a file name appended.
std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

// SDL's base path (the program's folder) joined with `leaf`, then the source tree's folder of that
// name.
std::vector<std::string> DefaultSdlFolders(const char* leaf) {
  std::vector<std::string> dirs;
  if (char* base = SDL_GetBasePath()) {
    dirs.push_back(std::string(base) + leaf);
    SDL_free(base);
  }
  dirs.push_back(std::string(CELLBLOCK_SOURCE_DIR) + "/" + leaf);
  return dirs;
}

std::string RasteriserIn(const std::string& glRenderer) {
  for (const char* name : {"llvmpipe", "softpipe", "swrast"}) {
    if (glRenderer.find(name) != std::string::npos) return name;
  }
  return "";
}

std::string FirstFolder(const std::vector<std::string>& dirs) {
  for (const std::string& dir : dirs) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return dir;
  }
  return std::string();
}

namespace {

// The name of the software rasteriser an OpenGL renderer runs on ("llvmpipe", "softpipe",
// "swrast"), empty for a graphics card or another kind of renderer.
std::string SoftwareRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return RasteriserIn(name ? reinterpret_cast<const char*>(name) : "");
}

// Names the folders `dirs` of `what` and which of them is used, or says that none is there.
std::string FolderReport(const std::string& what, const std::vector<std::string>& dirs, const std::string& found) {
  if (!found.empty()) return "The " + what + " folder: " + found;
  std::string line = "No " + what + " folder found; looked for";
  for (size_t i = 0; i < dirs.size(); ++i) line += (i == 0 ? " " : i + 1 == dirs.size() ? " and " : ", ") + dirs[i];
  if (dirs.empty()) line += " none";
  return line;
}

}  // namespace

SdlSettings ScratchSettings(const std::string& root, int stageW, int stageH) {
  SdlSettings s;
  s.stageWidth = stageW;
  s.stageHeight = stageH;
  s.prefPath = root + "/pref";
  s.assetDirs = {root + "/assets"};
  s.dataDirs = {std::string(CELLBLOCK_SOURCE_DIR) + "/data"};
  return s;
}

// Starts SDL and its libraries, opens the window, the stage and the mixer.
SdlPlatform::SdlPlatform(const SdlSettings& settings) : settings_(settings), textMetrics_(settings.fonts) {
  traceLog_ = std::make_unique<TraceLog>(settings.trace ? stderr : nullptr);
#if defined(__GLIBC__)
  // A large picture is painted in a buffer of several megabytes that lives a moment. Left to
  // itself, the C library raises the size it maps such buffers from the system at each time one is
  // freed, and then keeps the next ones in its heap; fixed at a megabyte, each goes back as it is
  // freed, and the game's peak memory stays lower.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  // Losing the focus must not minimise an interactive full-screen window.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    Trace(std::string("SDL start-up failed: ") + SDL_GetError());
    return;
  }
  sdlStarted_ = true;
  os_ = SDL_GetPlatform();
  gamepadsSupported_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  imgStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;

  if (!settings_.prefPath.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(settings_.prefPath, ec);
    prefDir_ = WithSlash(settings_.prefPath);
  } else if (char* pref = SDL_GetPrefPath("Cellblock", "Cellblock")) {
    prefDir_ = WithSlash(pref);
    SDL_free(pref);
  } else {
    Trace(std::string("No folder for saved data: ") + SDL_GetError());
  }
  // A run killed while it saved left its unfinished temporary files behind.
  if (!prefDir_.empty()) {
    const int stale = RemoveStaleTemporaries(prefDir_);
    if (stale > 0) Trace("Removed " + std::to_string(stale) + " unfinished saves");
    storeDisk_ = std::make_unique<StoreFolderDisk>(prefDir_);
    storeKeeper_ = std::make_unique<StoreKeeper>(*storeDisk_);
  }

  // The shipped data and the replacement art and sounds are looked for beside the program and
  // in the source tree; without data the game cannot load, without art it draws its own.
  const std::string data = FirstFolder(settings_.dataDirs), assets = FirstFolder(settings_.assetDirs);
  dataFolder_ = !data.empty();
  Trace(FolderReport("data", settings_.dataDirs, data));
  Trace(FolderReport("assets", settings_.assetDirs, assets) + (assets.empty() ? "; the game makes every picture and sound" : ""));

  // The stage texture is made when a frame needs it: a window as large as the stage is drawn
  // into straight.
  if (!OpenWindow(settings)) return;
  // SDL starts desktop text input by itself; the game asks for it when it wants it.
  SDL_StopTextInput();
  OpenAudio();
  ok_ = true;
}

// Frees every texture, sound and font, closes the devices and shuts SDL down.
SdlPlatform::~SdlPlatform() {
  CloseAudio();
  FreeAssetTextures();
  FreeTextTextures();
  ClosePads();
  if (outputTarget_) SDL_DestroyTexture(outputTarget_);
  if (stageTarget_) SDL_DestroyTexture(stageTarget_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (frame_) SDL_FreeSurface(frame_);
  if (windowView_) SDL_FreeSurface(windowView_);
  if (window_) SDL_DestroyWindow(window_);
  if (imgStarted_) IMG_Quit();
  if (sdlStarted_) SDL_Quit();
}

// Opens the window at its start-up size and a renderer for it, fixing the stage size.
bool SdlPlatform::OpenWindow(const SdlSettings& settings) {
  int w = kWindowW, h = kWindowH;
  if (settings.stageWidth > 0 && settings.stageHeight > 0) {
    w = settings.stageWidth;
    h = settings.stageHeight;
  } else {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < w || usable.h < h)) {
      // The largest 3:2 window that fits.
      w = std::min(usable.w, usable.h * 3 / 2);
      h = w * 2 / 3;
    }
  }
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, w), std::max(1, h), SDL_WINDOW_RESIZABLE);
  if (!window_) {
    Trace(std::string("No window: ") + SDL_GetError());
    return false;
  }
  // A software renderer draws straight into the window's own framebuffer: otherwise SDL first
  // opens a hidden OpenGL window to find out whether a texture would be faster.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The game never draws behind SDL's back, so SDL may gather draw calls even when a driver is
  // named in the environment (naming one turns the gathering off otherwise).
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // The graphics card's renderer first; SDL's software renderer where there is none, and where
  // the card's is itself drawn by the processor, since our own fills are faster there.
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosen = asked && *asked;
  std::string why = chosen ? "asked for" : "the graphics driver's";
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer_ && !chosen) {
    const std::string rasteriser = SoftwareRasteriser(renderer_);
    if (!rasteriser.empty()) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      why = "OpenGL runs on " + rasteriser + ", a software rasteriser, where our own fills are faster";
    }
  }
  if (!renderer_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    why = "no other renderer came up";
  }
  if (!renderer_) {
    Trace(std::string("No renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    maxTextureW_ = info.max_texture_width;
    maxTextureH_ = info.max_texture_height;
    rendererName_ = info.name ? info.name : "";
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  // The screen blend, where the renderer composes it from its blend factors; the software
  // renderer's frames are laid on by our own fills, which have it.
  screenBlend_ = software_;
  if (!software_) {
    if (SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
      screenBlend_ = SDL_SetTextureBlendMode(probe, static_cast<SDL_BlendMode>(SoftScreenBlend())) == 0;
      SDL_DestroyTexture(probe);
    }
  }
  atlasW_ = maxTextureW_ > 0 ? std::min(kAtlasW, maxTextureW_) : kAtlasW;
  atlasH_ = maxTextureH_ > 0 ? std::min(kAtlasH, maxTextureH_) : kAtlasH;
  Trace("Renderer: " + rendererName_);
  Trace("Renderer chosen: " + rendererName_ + " (" + why + ")");
  if (settings.stageWidth > 0 && settings.stageHeight > 0) {
    stageW_ = settings.stageWidth;
    stageH_ = settings.stageHeight;
  } else if (SDL_GetRendererOutputSize(renderer_, &stageW_, &stageH_) != 0 || stageW_ <= 0 ||
             stageH_ <= 0) {
    SDL_GetWindowSize(window_, &stageW_, &stageH_);
  }
  if (stageW_ <= 0 || stageH_ <= 0) return false;
  return !software_ || UseFramePicture(stageW_, stageH_);
}

// Puts SDL's software renderer on a picture of our own, `w` by `h`, in place of the window: the
// turned pictures that make up the figures are filled into it by our own code, several times
// faster than SDL's triangles. Where the window's own pixels are laid out as ours and are as
// large (`onto`), the picture is those pixels and a frame is shown as it stands; else each frame
// is then copied into the window. A renderer is bound to its picture, so another picture takes
// a new renderer and new textures.
bool SdlPlatform::UseFramePicture(int w, int h, SDL_Surface* onto) {
  if (frame_ && frame_->w == w && frame_->h == h &&
      (onto ? frameOnWindow_ && frame_->pixels == onto->pixels && frame_->pitch == onto->pitch : !frameOnWindow_)) {
    return true;
  }
  if (frame_) {
    FreeAssetTextures();
    FreeTextTextures();
    artScale_ = 0;
  }
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (frame_) SDL_FreeSurface(frame_);
  // The window's pixels are taken as ours with an alpha: the window ignores that byte.
  frame_ = onto ? SDL_CreateRGBSurfaceWithFormatFrom(onto->pixels, w, h, 32, onto->pitch, SDL_PIXELFORMAT_ARGB8888)
                : SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  frameOnWindow_ = onto && frame_;
  if (frame_) renderer_ = SDL_CreateSoftwareRenderer(frame_);
  if (!renderer_) {
    Trace(std::string("No software renderer: ") + SDL_GetError());
    return false;
  }
  SDL_SetSurfaceBlendMode(frame_, SDL_BLENDMODE_NONE);
  return true;
}

// The size in pixels of what the window shows.
bool SdlPlatform::OutputSize(int& w, int& h) const {
  if (frame_) {
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return w > 0 && h > 0;
  }
  return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0;
}

// Makes the stage-sized picture every frame is drawn into.
bool SdlPlatform::MakeStageTarget() {
  if (stageTarget_) SDL_DestroyTexture(stageTarget_);
  stageTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   stageW_, stageH_);
  if (!stageTarget_) {
    Trace(std::string("No stage texture: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(stageTarget_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(stageTarget_, renderQuality_ < 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return true;
}

// Where the stage goes in an output of the given size under the scale mode.
SdlPlatform::Fit SdlPlatform::FitStage(int outW, int outH) const {
  Fit f;
  const double kx = static_cast<double>(outW) / stageW_, ky = static_cast<double>(outH) / stageH_;
  switch (scaleMode_) {
    case 0:
      f.sx = kx;
      f.sy = ky;
      break;
    case 1:
      f.sx = f.sy = std::min(kx, ky);
      break;
    case 2:
      f.sx = f.sy = std::max(kx, ky);
      break;
    default:
      f.sx = f.sy = 1;
      break;
  }
  f.x = (outW - stageW_ * f.sx) / 2;
  f.y = (outH - stageH_ * f.sy) / 2;
  return f;
}

// Whether frames are drawn at the monitor's resolution rather than the stage's.
bool SdlPlatform::HighResActive() const { return !sourceStage_ && Fullscreen(); }

// Maps a window position to the stage through the same fit the picture is shown with.
void SdlPlatform::WindowToStage(int wx, int wy, double& sx, double& sy) const {
  int winW = 1, winH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  if (!OutputSize(outW, outH)) {
    outW = winW;
    outH = winH;
  }
  // Window points and output pixels differ on high-density displays.
  const double px = winW > 0 ? wx * static_cast<double>(outW) / winW : wx;
  const double py = winH > 0 ? wy * static_cast<double>(outH) / winH : wy;
  const Fit f = FitStage(outW, outH);
  sx = (px - f.x) / f.sx;
  sy = (py - f.y) / f.sy;
}

// Maps a touch position, given as a share of the window, to the stage.
void SdlPlatform::NormalToStage(float nx, float ny, double& sx, double& sy) const {
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  WindowToStage(static_cast<int>(std::lround(nx * winW)), static_cast<int>(std::lround(ny * winH)), sx, sy);
}

// The stage size and the monitor the window is on.
StageInfo SdlPlatform::Stage() const {
  StageInfo s;
  s.stageWidth = stageW_;
  s.stageHeight = stageH_;
  const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
    s.screenWidth = mode.w;
    s.screenHeight = mode.h;
  }
  float ddpi = 0;
  s.dpi = SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 ? ddpi : 96.0;
  s.os = os_;
  return s;
}

// The frame rate WaitForNextFrame keeps to.
void SdlPlatform::SetFrameRate(int fps) { frameRate_ = std::clamp(fps, 1, 240); }

// How the stage fits the window from the next frame on.
void SdlPlatform::SetScaleMode(int mode) {
  if (mode >= 0 && mode <= 3) scaleMode_ = mode;
}

// Switches between the window and full screen at the desktop's resolution.
void SdlPlatform::SetFullscreen(bool on) {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Trace(std::string("Full screen change failed: ") + SDL_GetError());
  }
}

// Whether the window is full screen now.
bool SdlPlatform::Fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                        SDL_WINDOW_FULLSCREEN_DESKTOP;
}

// Smooth (linear) or blocky (nearest) scaling of the pictures made from now on.
void SdlPlatform::SetRenderQuality(int quality) {
  renderQuality_ = quality;
  const SDL_ScaleMode mode = quality < 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  if (stageTarget_) SDL_SetTextureScaleMode(stageTarget_, mode);
  if (outputTarget_) SDL_SetTextureScaleMode(outputTarget_, mode);
  for (AtlasPage& page : atlas_) SDL_SetTextureScaleMode(page.texture, mode);
}

// Opens a web link in the user's browser.
void SdlPlatform::OpenLink(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
  if (SDL_OpenURL(url.c_str()) != 0) Trace(std::string("Could not open link: ") + SDL_GetError());
}

// One line of the log, on standard error.
void SdlPlatform::Trace(const std::string& line) {
  if (traceLog_) traceLog_->Add(line);
}

// Sleeps until the next frame is due, so the average rate stays exact.
void SdlPlatform::WaitForNextFrame() {
  const uint64_t freq = SDL_GetPerformanceFrequency();
  const uint64_t period = freq / static_cast<uint64_t>(frameRate_);
  const uint64_t now = SDL_GetPerformanceCounter();
  if (nextFrame_ == 0) nextFrame_ = now;
  nextFrame_ += period;
  if (nextFrame_ <= now) {
    // A late frame starts the count again rather than rushing the next ones to catch up.
    nextFrame_ = now;
    return;
  }
  SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / freq));
}

// Reads back the target the last frame was drawn into.
bool SdlPlatform::ReadStagePixels(std::vector<uint32_t>& argb, int& w, int& h) {
  if (frame_) {
    // The frame picture is ours and keeps the last frame.
    SDL_RenderFlush(renderer_);
    w = frame_->w;
    h = frame_->h;
    argb.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame_->pixels) + y * frame_->pitch);
      std::copy(row, row + w, argb.begin() + static_cast<size_t>(y) * w);
    }
    return true;
  }
  // A frame drawn straight into the window is drawn again into the stage texture to be read:
  // what the window holds after it is shown is the driver's to keep or lose.
  if (!renderer_ || (!lastTarget_ && !RedrawLastFrame())) return false;
  SDL_Texture* target = lastTarget_ ? lastTarget_ : stageTarget_;
  if (!target || SDL_QueryTexture(target, nullptr, nullptr, &w, &h) != 0) return false;
  argb.resize(static_cast<size_t>(w) * h);
  if (SDL_SetRenderTarget(renderer_, target) != 0) return false;
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                                         w * 4) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  return read;
}

// Saves the last drawn stage as a PNG file.
bool SdlPlatform::SaveScreenshot(const std::string& pngPath) {
  std::vector<uint32_t> argb;
  int w = 0, h = 0;
  if (!imgStarted_ || !ReadStagePixels(argb, w, h)) return false;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

// The path of a file in the user's folder.
std::string SdlPlatform::PrefFile(const std::string& name) const { return prefDir_ + name; }

// Reads a named store from the user's folder.
bool SdlPlatform::ReadStore(const std::string& name, StoreData& out) {
  out.clear();
  if (!storeKeeper_ || !ValidStoreName(name)) return false;
  return ReadKeptStore(*storeKeeper_, name, out);
}

bool SdlPlatform::TakeStoreCopy(const std::string& name, StoreData& out) {
  return storeKeeper_ && ValidStoreName(name) && storeKeeper_->TakeCopy(name, out);
}

// Replaces a named store in the user's folder in one atomic write, keeping the last good copy.
bool SdlPlatform::FlushStore(const std::string& name, const StoreData& data) {
  if (!storeKeeper_ || !ValidStoreName(name)) return false;
  return storeKeeper_->Write(name, data);
}

// Asks for a data file; it arrives with the next poll of events.
void SdlPlatform::RequestFile(const std::string& name) {
  fileRequests_.push_back(name);
  shippedOnly_.push_back(false);
}

void SdlPlatform::RequestShippedFile(const std::string& name) {
  fileRequests_.push_back(name);
  shippedOnly_.push_back(true);
}

// Writes the user's own copy of a data file, atomically.
bool SdlPlatform::WriteUserFile(const std::string& name, const std::string& contents) {
  if (prefDir_.empty() || !ValidFileName(name)) return false;
  return WriteFileAtomic(PrefFile(name), contents);
}

// Starts a web request; its transfer moves on with each poll of events.
void SdlPlatform::RequestWeb(const std::string& url, size_t maxBytes) {
  if (!web_) web_ = std::make_unique<WebFetcher>([this](const std::string& line) { Trace(line); });
  web_->Request(url, maxBytes);
}

// Completes the reads asked for since the last poll: the user's copy first, then shipped data.
void SdlPlatform::DeliverFiles(std::vector<PlatformEvent>& out) {
  if (fileRequests_.empty()) return;
  fileBatch_.swap(fileRequests_);
  shippedBatch_.swap(shippedOnly_);
  for (size_t r = 0; r < fileBatch_.size(); ++r) {
    const std::string& name = fileBatch_[r];
    PlatformEvent e;
    e.kind = EventKind::FileRead;
    e.text = name;
    if (ValidFileName(name)) {
      e.ok = !shippedBatch_[r] && !prefDir_.empty() && ReadWholeFile(PrefFile(name), e.data);
      e.code = e.ok ? kFromUserCopy : 0;
      for (size_t i = 0; !e.ok && i < settings_.dataDirs.size(); ++i) {
        e.ok = ReadWholeFile(WithSlash(settings_.dataDirs[i]) + name, e.data);
      }
      if (!e.ok) e.data.clear();
      if (!e.ok && !dataFolder_) e.code = kNoDataFolder;
    }
    out.push_back(std::move(e));
  }
  fileBatch_.clear();
  shippedBatch_.clear();
}
