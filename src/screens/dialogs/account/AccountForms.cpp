/*
 * Checks the account forms before anything is sent. Each check runs from top to bottom and stops
 * at the first failure, so the order of the lines decides which message the player sees.
 * Registration reuses the login check and then adds its stricter patterns.
 */
#include "screens/dialogs/account/AccountForms.h"

#include <regex>

#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/util/Utf16.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

constexpr const wchar_t* kUsernamePattern = L"^[a-zA-Z0-9_]{6,16}$";
constexpr const wchar_t* kPasswordPattern = L"^[A-Za-z0-9+=-_.,<>?]{6,16}$";
constexpr const wchar_t* regName = L"^[\u4E00-\u9FA5\uf900-\ufa2d·s]{2,20}$";
// The number's long form, and the older one without century and check digit.
constexpr const wchar_t* regCard =
    LR"(^[1-9]\d{5}(18|19|([23]\d))\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{3}[0-9Xx]$|)"
    LR"(^[1-9]\d{5}\d{2}((0[1-9])|(10|11|12))(([0-2][1-9])|10|20|30|31)\d{2,3}$)";

bool Matches(const std::string& text, const wchar_t* pattern) {
    // The patterns then count 16-bit units instead of bytes: a name of two Chinese characters
    // takes six bytes in UTF-8 but counts as two here. regex_match must cover the whole text.
    const std::u16string units = ToUtf16(text);
    return std::regex_match(std::wstring(units.begin(), units.end()), std::wregex(pattern));
}

}  // namespace

std::optional<std::string> LoginForm::Problem() const {
    if (!agreed) return T(LString::UI_KWPASSUI_DOCHECK);
    if (username.empty()) return T(LString::UI_KWPASSUI_DOLOGIN);
    if (password.empty()) return T(LString::UI_KWPASSUI_DOLOGIN_1);
    return std::nullopt;
}

std::optional<std::string> RegisterForm::Problem() const {
    // Login alone tests no pattern, so a username such as "abc" passes there but fails here, being
    // shorter than six characters.
    if (auto problem = login.Problem()) return problem;
    if (repeatedPassword.empty()) return T(LString::UI_KWPASSUI_DOREGISTER);
    if (!Matches(login.username, kUsernamePattern)) return T(LString::UI_KWPASSUI_DOREGISTER_1);
    if (!Matches(login.password, kPasswordPattern)) return T(LString::UI_KWPASSUI_DOREGISTER_2);
    if (login.password != repeatedPassword) return T(LString::UI_KWPASSUI_DOREGISTER_3);
    return std::nullopt;
}

std::optional<std::string> CardForm::Problem() const {
    if (name.empty()) return "请输入姓名";
    if (!Matches(name, regName)) return "您输入的姓名不正确";
    if (id.empty()) return "请输入身份证号";
    if (!Matches(id, regCard)) return "您输入的身份证号不正确";
    return std::nullopt;
}

}  // namespace twofold
