/*
 * Sets the three variables that name a culture, case by case, and checks what the system reads
 * from them. An `Environment` object copies the variables before the first change and puts them
 * back when the test ends, so tests that follow in the same process see what they saw before.
 */
#include "engine/platform/System.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// In order of precedence: the first that is set and not empty decides.
constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_MESSAGES", "LANG"};
using Values = std::array<const char*, 3>;

class Environment {
public:
    Environment() {
        for (size_t i = 0; i < kNames.size(); ++i)
            if (const char* value = std::getenv(kNames[i]))
                kept_[i] = value;
    }
    ~Environment() {
        for (size_t i = 0; i < kNames.size(); ++i)
            Set(i, kept_[i] ? kept_[i]->c_str() : nullptr);
    }

    // Null removes the variable, which is not the same as setting it to an empty text.
    static void Set(size_t i, const char* value) {
        if (value)
            setenv(kNames[i], value, true);
        else
            unsetenv(kNames[i]);
    }

private:
    // Copies, since the pointers from `getenv` may not outlive a `setenv`; an empty optional
    // stands for a variable that was not set.
    std::array<std::optional<std::string>, 3> kept_;
};

TEST(System, ReadsTheCultureThatTheEnvironmentNamesAndNoneForThePlainCLibrarys) {
    const Environment environment;
    // In the second case the empty LC_ALL is passed over and LC_MESSAGES decides, losing its
    // "@euro". In the third, C in LC_ALL decides too, so the Korean LANG behind it is not used.
    for (const auto& [values, culture] : {std::pair<Values, const char*>{{nullptr, nullptr, "ko_KR.UTF-8"}, "ko_KR"},
                                          {{"", "de_DE@euro", "ko_KR"}, "de_DE"},
                                          {{"C.UTF-8", nullptr, "ko_KR.UTF-8"}, ""},
                                          {{nullptr, nullptr, "POSIX"}, ""},
                                          {{nullptr, nullptr, nullptr}, ""}}) {
        for (size_t i = 0; i < kNames.size(); ++i)
            Environment::Set(i, values[i]);
        EXPECT_EQ(System::LocaleOfEnvironment(), culture) << (values[2] ? values[2] : "unset");
    }
}

} // namespace
} // namespace engine
