#pragma once
// Sets a flag for the length of a scope and gives it back its value
// afterwards, also when an exception leaves the scope; nested scopes keep
// the flag set until the outermost one ends.
#include <utility>

class TFlagScope {
public:
    explicit TFlagScope(bool& Flag) : flag_(Flag), was_(std::exchange(Flag, true)) {}
    ~TFlagScope() { flag_ = was_; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& flag_;
    bool was_;
};
