/*
 * Changes variables of the whole process after noting each one's earlier state in saved_, which
 * the destructor puts back.
 */
#include "package/package_env.h"

#include <cstdlib>
#include <ctime>

namespace zelk::test {

ScopedEnvironment::~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
        // An empty optional means the variable did not exist, which is not the same as an empty
        // value.
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    tzset();
}

void ScopedEnvironment::Set(const std::string& name, const std::string& value) {
    Remember(name);
    ::setenv(name.c_str(), value.c_str(), 1);
    tzset();  // TZ is read again by the local-time routines
}

void ScopedEnvironment::Unset(const std::string& name) {
    Remember(name);
    ::unsetenv(name.c_str());
    tzset();
}

void ScopedEnvironment::Remember(const std::string& name) {
    // Only the first change is noted. With TZ set to UTC0 and then JST-9, a second note would save
    // UTC0 and lose the original.
    if (saved_.count(name) != 0) return;
    const char* value = std::getenv(name.c_str());
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace zelk::test
