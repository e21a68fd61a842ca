#pragma once

#include <stdexcept>
#include <string>

namespace Vantle {

/// A fault in a story's content, such as a missing passage or variable.
class StoryException : public std::runtime_error {
public:
    explicit StoryException(const std::string& message = {}) : std::runtime_error(message) {}
};

/// Values that cannot be converted or combined.
class VarTypeException : public StoryException {
public:
    using StoryException::StoryException;
};

/// An assignment that would change the type of a variable in a strict table.
class StrictModeException : public StoryException {
public:
    using StoryException::StoryException;
};

/// A call that the story's present state does not allow.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An operation that a type never offers.
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Vantle
