#pragma once

#include <vector>

#include "engine/core/handle.hpp"

namespace thornveil {

class AudioSource;

/// A renderer whose look follows the pixelation setting.
class IRestyled {
public:
    virtual ~IRestyled() = default;
    virtual void ChangeMaterial() = 0;
};

/// Everything that a change of the settings must reach at once. `GameMenu_Seting` inherits it.
/// Entries that are gone are dropped whenever a list is added to or walked, so unbinding on destruction is optional.
class SettingsRegistry {
public:
    using Sources = std::vector<Ref<AudioSource>>;

    static Sources& sources_Music();
    static Sources& sources_Effect();
    static std::vector<Ref<IRestyled>>& zavSkinnedMeshRenderers();

    /// A source takes the saved volume as it is bound.
    static void BindingMusicVol(AudioSource& source);
    static void BindingEffectVol(AudioSource& source);
    static void UnBindingMusicVol(AudioSource& source);
    static void UnBindingEffectVol(AudioSource& source);
    static void BindingRenderer(IRestyled& renderer);
    static void UnBindingRenderer(IRestyled& renderer);

    static void SetVolume(Sources& list, float vol);
    /// Has every renderer take the look that the saved settings ask for.
    static void ChangeMaterials();
    /// The same for the scene's light, which is brighter in the pixelated look.
    static void ChangeLight();
};

}  // namespace thornveil
