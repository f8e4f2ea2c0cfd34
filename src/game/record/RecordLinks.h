#pragma once

#include <functional>

#include "game/data/Enums.h"

namespace velmora {

struct FlattenedStats;
struct Packet_Reward;
struct Packet_Unit;

/// What the record and the local settings ask of the folders above them. Each does nothing while the manager or window
/// that it concerns does not exist.
namespace RecordLinks {

// Defined by the services.
void RefreshPostProcessing();
void SetSoundVolume(SoundType type, float volume);
void SetSoundMute(SoundType type, bool mute);

// Defined by the battle.
/// The hero's battle power with `extra` added to its stats.
float GetBattlePower(const Packet_Unit& hero, const FlattenedStats& extra);

// Defined by the windows.
void RefreshTopBar();
/// Opens the reward window, which credits the reward. False when no window could be opened.
bool ShowReward(const Packet_Reward& reward, const std::function<void()>& onClose);

} // namespace RecordLinks

} // namespace velmora
