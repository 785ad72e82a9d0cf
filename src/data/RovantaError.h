#pragma once
// The one exception class of the program. Its message is the exact text that
// the error reports and the error log show.
#include <cmath>
#include <stdexcept>
#include <string>

class ERovanta : public std::runtime_error {
public:
    explicit ERovanta(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A file that is no readable tour: its header or its data block cannot be
// read, or the data block holds values no ride can have. The loaders refuse
// such a file as a whole and keep the tours they show.
class ETourUnreadable : public ERovanta {
public:
    using ERovanta::ERovanta;
};

// The platform's standard texts for failures of the runtime.
namespace rtl {
inline const std::string SReadError = "Stream read error";
inline const std::string SRangeError = "Range check error";
inline const std::string SDivByZero = "Floating point division by zero";
inline const std::string SOverflow = "Floating point overflow";
inline const std::string SInvalidOp = "Invalid floating point operation";
inline std::string InvalidInteger(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}
}  // namespace rtl

// A calculation re-raises the error of one of its steps with its own name:
// message + " in " + "\r\n" + Function + "()".
[[noreturn]] inline void ReraiseIn(const std::exception& e, const std::string& function) {
    throw ERovanta(std::string(e.what()) + " in " + "\r\n" + function + "()");
}

// A calculation's own check: message + "\r\nFunction: " + Function + "()".
[[noreturn]] inline void RaiseInFunction(const std::string& message, const std::string& function) {
    throw ERovanta(message + "\r\nFunction: " + function + "()");
}

// C++ floating point does not trap. A result the platform would have refused
// (NaN from an invalid operation, infinity from an overflow) raises the
// platform's text instead of reaching the records.
inline double CheckedFloat(double value) {
    if (std::isnan(value)) throw ERovanta(rtl::SInvalidOp);
    if (std::isinf(value)) throw ERovanta(rtl::SOverflow);
    return value;
}
