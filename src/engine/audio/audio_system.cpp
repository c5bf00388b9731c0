/*
 * Gives each world one AudioService, made the first time something asks for its audio, and drives
 * it from a system in the camera phase. Each run passes the current listener's pose to the device,
 * then advances the device by the unscaled frame time. Listeners add and remove themselves in the
 * service's list as they are activated and deactivated, and the newest one still alive is used.
 * Ogg clips are registered here as an asset kind, loaded by name.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/file.h"
#include "engine/content/templates.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// What a world keeps of its sound: the device, the listeners in the order
// they were activated, and the frame system that drives both.
struct AudioService {
    std::unique_ptr<AudioDevice> device;
    std::vector<Ref<AudioListener>> listeners;
    int system = 0;
};

// After the cameras have moved this frame, so the ears are where the eyes are.
constexpr int kAfterCameras = 1000;
constexpr const char* kMixerPath = "audio/mixer.json";

void RunFrame(AudioService& service) {
    if (AudioListener* listener = AudioListener::Current()) {
        const Transform& transform = listener->GetTransform();
        service.device->SetListener(transform.Position(), transform.Rotation());
    }
    // Runs with or without a listener, because voices end only through Update.
    service.device->Update(Time::UnscaledDelta());
}

// The game's mixer tree and exposed parameters are content, when present.
std::unique_ptr<AudioDevice> MakeDevice(const AudioDevice::Options& options) {
    auto device = std::make_unique<AudioDevice>(options);
    std::string mixer = content::PathOf(kMixerPath);
    if (file::Exists(mixer)) device->GetMixer().Load(mixer);
    return device;
}

AudioService& ServiceOf(World& world, const AudioDevice::Options& options = {}) {
    // The options count only when the service is made here; for an existing one they are ignored,
    // which is why InstallAudio replaces the device itself.
    if (AudioService* service = world.Service<AudioService>()) return *service;
    AudioService& made = world.SetService(std::make_unique<AudioService>());
    made.device = MakeDevice(options);
    // The system holds on to the service, not the device, so after InstallAudio swaps the device
    // the same system drives the new one.
    made.system = world.AddSystem(
        Phase::Camera, [&made] { RunFrame(made); }, kAfterCameras);
    return made;
}

std::string SoundPath(const std::string& name) {
    // "shot" becomes "shot.ogg" and "shot.ogg" stays as it is; the length must exceed 4, so a bare
    // ".ogg" does not count as having an extension.
    bool hasExtension = name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0;
    return content::PathOf(hasExtension ? name : name + ".ogg");
}

// The flag exists so that its initializer registers the loader during static initialization.
[[maybe_unused]] const bool kSoundsRegistered = [] {
    RegisterAssetKind(AudioClip::kAssetKind, [](const std::string& name) -> std::shared_ptr<void> {
        return AudioClip::Load(SoundPath(name));
    });
    return true;
}();

}  // namespace

AudioDevice& AudioOf(World& world) { return *ServiceOf(world).device; }
AudioDevice& Audio() { return AudioOf(World::Current()); }

AudioDevice& InstallAudio(World& world, const AudioDevice::Options& options) {
    if (AudioService* service = world.Service<AudioService>()) {
        // The new device starts with a fresh mixer, so volumes set on the old one are lost, while
        // the listeners and the frame system carry on.
        service->device = MakeDevice(options);
        return *service->device;
    }
    return *ServiceOf(world, options).device;
}

AudioListener* AudioListener::Current() {
    if (!World::HasCurrent()) return nullptr;
    AudioService& service = ServiceOf(World::Current());
    for (auto it = service.listeners.rbegin(); it != service.listeners.rend(); ++it) {
        if (AudioListener* listener = it->Get()) return listener;
    }
    return nullptr;
}

void AudioListener::OnActivate() {
    auto& listeners = ServiceOf(World::Current()).listeners;
    // Drops dead references and any earlier entry of this listener, so it goes to the end: with A,
    // B listed, activating A again gives B, A.
    std::erase_if(listeners, [this](const Ref<AudioListener>& ref) { return !ref || ref == this; });
    listeners.emplace_back(this);
}

void AudioListener::OnDeactivate() { std::erase(ServiceOf(World::Current()).listeners, Ref<AudioListener>(this)); }

ENGINE_REGISTER_COMPONENT(AudioListener)

}  // namespace engine
