#include "platform/local/advert_placeholder.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

void AdvertPlaceholder::Leave() {
    Owner().SetActive(false);
    (HasFinished() ? closed : skipped).Raise();
}

void AdvertPlaceholder::Update() {
    // Keeps the finish from being raised twice: the frame that reaches 0 gets past this line, and
    // later ones do not.
    if (HasFinished()) return;
    secondsLeft = MoveTowards(secondsLeft, 0, Time().UnscaledDeltaTime());
    countdown->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
    skipButton->SetActive(!HasFinished());
    closeButton->SetActive(HasFinished());
    if (HasFinished()) finished.Raise();
}

}  // namespace thornveil
