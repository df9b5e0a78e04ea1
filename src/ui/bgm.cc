/*
 * Keeps the wanted track in `clip` and passes it to the engine's music player once Start has bound
 * that, reading the music switch afresh before each start of playback.
 */
#include "ui/bgm.h"

#include "art/sound_names.h"
#include "engine/world.h"
#include "records/setting.h"

namespace {
bool MusicOn(engine::World& world) {
  return Setting(world.GetStore()).Get(Setting::IsMusicOn) > 0;
}
}  // namespace

std::shared_ptr<BGM> BGM::Make() {
  auto bgm = std::make_shared<BGM>();
  bgm->mainClip = std::string(art::kMenuTrack);
  bgm->gameClip = std::string(art::kGameTrack);
  bgm->clip = bgm->mainClip;
  return bgm;
}

BGM::BGM() : engine::Behaviour("BGM") { SetTag(kTag); }

void BGM::Start() {
  DontDestroyOnLoad();
  audioBk = &GetWorld()->Music();
  audioBk->SetLoop(true);
  audioBk->SetTrack(clip);
  if (MusicOn(*GetWorld())) {
    audioBk->Play();
  } else {
    audioBk->Pause();
  }
}

void BGM::Play() {
  if (audioBk && MusicOn(*GetWorld())) audioBk->Play();
}

void BGM::Pause() {
  if (audioBk) audioBk->Pause();
}

void BGM::SwitchGameMode() { SwitchTo(gameClip); }
void BGM::SwitchMainMode() { SwitchTo(mainClip); }

void BGM::SwitchTo(const std::string& track) {
  // Compared before `clip` is overwritten, or every switch would look like the same track.
  const bool same = track == clip;
  clip = track;
  // Before Start there is no player to drive; the track just stored is what Start will set.
  if (!audioBk || same) return;
  audioBk->Pause();
  audioBk->SetTrack(clip);
  if (MusicOn(*GetWorld())) audioBk->Play();
}
