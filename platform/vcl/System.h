// Basic types of the layer: strings, the root object, the exception classes.
#pragma once
#include <exception>
#include <string>

using String = std::wstring;

class TObject {
 public:
  virtual ~TObject() = default;
};

// The root of the layer's errors; Message() is what the error display shows.
class Exception : public std::exception {
 public:
  explicit Exception(String message);
  const String& Message() const { return FMessage; }
  const char* what() const noexcept override { return FWhat.c_str(); }

 private:
  String FMessage;
  std::string FWhat;
};

class EConvertError : public Exception { using Exception::Exception; };
class EMathError : public Exception { using Exception::Exception; };
class EInvalidOp : public EMathError { using EMathError::EMathError; };
class EZeroDivide : public EMathError { using EMathError::EMathError; };
class EOverflow : public EMathError { using EMathError::EMathError; };
class ERegistryException : public Exception { using Exception::Exception; };
class EOleError : public Exception { using Exception::Exception; };
class EIntfCastError : public Exception { using Exception::Exception; };
// A mistake in a stored form: names the form, the line and the name.
class EFormError : public Exception { using Exception::Exception; };
// The silent stop: ends a handler and shows nothing.
class EAbort : public Exception { using Exception::Exception; };

[[noreturn]] void Abort();

// UTF-8 <-> UTF-16.
String Utf8ToString(const std::string& s);
std::string StringToUtf8(const String& s);
