#pragma once

#include "platform/advert_kit.hpp"
#include "platform/age_check_kit.hpp"
#include "platform/login_kit.hpp"
#include "platform/toast.hpp"

namespace thornveil {

/// What the game asks of the device and of the publishing platform. A run starts with the stand-ins of `local/`,
/// which collect nothing and open no connection; a port puts its own in their place before the first scene.
struct Platform {
    Platform();
    static Platform& Current();

    std::unique_ptr<IAdvertKit> adverts;
    std::unique_ptr<ILoginKit> login;
    std::unique_ptr<IAgeCheckKit> ageCheck;
    Ref<IToast> toast;  ///< When it is empty, the start scene draws one.
};

/// The local date and time, written as the user's locale has it.
std::string LocalTimeText();

}  // namespace thornveil
