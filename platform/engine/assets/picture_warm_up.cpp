#include "platform/engine/assets/picture_warm_up.h"

#include <SDL_thread.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sdl_handles.h"
#include "platform/engine/render/sprite_cache.h"

namespace engine {

// What the helper thread shares with the main thread: the files to decode (fixed before the
// helper starts) and the decoded pictures, handed over under the lock.
struct PictureWarmUp::Work {
  struct Picture {
    std::string address;
    std::optional<std::filesystem::path> file;
    SurfacePtr surface;  // null: missing or not decodable
  };
  std::vector<Picture> pictures;
  std::atomic<bool> stop{false};
  std::mutex lock;
  std::size_t decoded = 0;  // pictures[0, decoded) are ready for the main thread (under lock)
  std::size_t stored = 0;   // main thread only
};

std::vector<std::string> PictureWarmUp::PicturesIn(std::string_view a_folderAddress) {
  std::vector<std::string> addresses;
  const std::filesystem::path folder = AssetPaths::Resolve(a_folderAddress);
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return addresses;
  std::string prefix(a_folderAddress);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::filesystem::path& file = it->path();
    const std::string extension = file.extension().string();
    if (extension != ".png" && extension != ".svg") continue;
    // A picture shipped as SVG is still named ".png" by the game, and the cache keys on names.
    std::filesystem::path relative = file.lexically_relative(folder);
    relative.replace_extension(".png");
    addresses.push_back(prefix + relative.generic_string());
  }
  std::sort(addresses.begin(), addresses.end());
  addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
  return addresses;
}

PictureWarmUp* PictureWarmUp::Start(std::vector<std::string> a_addresses) {
  SceneObject* object = SceneObject::Create("PictureWarmUp");
  Runtime::Current().Scenes().KeepAcrossLoads(object);
  PictureWarmUp* warmUp = object->AddComponent<PictureWarmUp>();
  warmUp->Begin(std::move(a_addresses));
  return warmUp;
}

void PictureWarmUp::Begin(std::vector<std::string> a_addresses) {
  m_work = std::make_shared<Work>();
  for (std::string& address : a_addresses) {
    // Atlas sprites are cut from their sheet by the cache itself; only whole pictures here.
    std::string atlas, name;
    if (AssetPaths::SplitAtlasAddress(address, atlas, name)) continue;
    std::optional<std::filesystem::path> file = AssetPaths::FindFile(address);
    m_work->pictures.push_back({std::move(address), std::move(file), nullptr});
  }
  m_pending = m_work->pictures.size();
  m_held.reserve(m_pending);
  // The helper owns a share of the work, so the pictures outlive whichever side ends first.
  auto* share = new std::shared_ptr<Work>(m_work);
  m_helper = SDL_CreateThread(&PictureWarmUp::Decode, "PictureWarmUp", share);
  if (!m_helper) {
    // No helper: the scene's build reads the pictures itself, as it would without a warm-up.
    delete share;
    m_work.reset();
    m_pending = 0;
  }
}

int PictureWarmUp::Decode(void* a_work) {
  const std::unique_ptr<std::shared_ptr<Work>> share(static_cast<std::shared_ptr<Work>*>(a_work));
  Work& work = **share;
  for (Work::Picture& picture : work.pictures) {
    if (work.stop.load()) break;
    SurfacePtr surface;
    if (picture.file) {
      std::string ignored;  // the scene's own load reports a broken picture
      surface = SpriteCache::Decode(*picture.file, ignored);
    }
    const std::lock_guard<std::mutex> guard(work.lock);
    picture.surface = std::move(surface);
    ++work.decoded;
  }
  return 0;
}

void PictureWarmUp::OnCreate() { Runtime::Current().Scenes().e_onSceneLoaded.Add(this, &PictureWarmUp::OnSceneLoaded); }

void PictureWarmUp::OnDestroy() {
  if (Runtime::Exists()) Runtime::Current().Scenes().e_onSceneLoaded.Remove(this, &PictureWarmUp::OnSceneLoaded);
  Release();
}

void PictureWarmUp::Update() { StoreDecoded(); }

void PictureWarmUp::StoreDecoded() {
  if (!m_work) return;
  std::size_t decoded = 0;
  {
    const std::lock_guard<std::mutex> guard(m_work->lock);
    decoded = m_work->decoded;
  }
  SpriteCache& cache = SpriteCache::Shared();
  for (; m_work->stored < decoded; ++m_work->stored, --m_pending) {
    Work::Picture& picture = m_work->pictures[m_work->stored];
    // The game may have read it meanwhile; its copy stays the one in use.
    SpritePtr sprite = cache.Find(picture.address);
    if (!sprite && picture.surface) sprite = cache.Store(picture.address, std::move(picture.surface));
    picture.surface.reset();
    if (sprite) m_held.push_back(std::move(sprite));
  }
}

void PictureWarmUp::Release() {
  if (m_work) m_work->stop.store(true);
  // The helper ends after the picture it is decoding.
  if (m_helper) SDL_WaitThread(m_helper, nullptr);
  m_helper = nullptr;
  m_work.reset();
  m_pending = 0;
  m_held.clear();
  m_held.shrink_to_fit();
}

void PictureWarmUp::OnSceneLoaded(Scene&) {
  // The new scene holds what it shows; the rest need not stay in memory.
  Release();
  Destroy(&Owner());
}

}  // namespace engine
