#pragma once

#include "drive/Driver.h"

namespace velmora {

class Battle;
class ui_base;
class ui_select_card;

/// Plays a battle through pointer input as a plain player would: steers with the joystick after a moment's thought,
/// takes the rarest card on offer, and revives whoever falls. It never rerolls or changes the speed. It follows a
/// tutorial too, in battle or not, by what the screen shows: it reads on, taps where the paw points and drags when
/// asked. One who does not steer leaves the squad where it stands, and does all the rest alike.
class PlainPlayer {
public:
    explicit PlainPlayer(Driver& game, bool steers = true) : game_(game), steers_(steers) {}

    /// True when a result shows; false when the time ran out first.
    bool Play(float seconds);
    /// One action, and the time that it takes.
    void Act();

private:
    void Answer(Handle<ui_base> window);
    void TapIfReady(const std::string& name);
    void Swipe();
    void TakeCard(const ui_select_card& window);
    void Steer(const Battle& battle);
    void LetGo();

    Driver& game_;
    bool steers_;
    bool isHolding_ = false;
};

} // namespace velmora
