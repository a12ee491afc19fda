#pragma once
// How an interactive sign-in stand-in answers (a setting of each stand-in).

namespace platform {

enum class SignInOutcome { Succeed, Fail, Cancel };

} // namespace platform
