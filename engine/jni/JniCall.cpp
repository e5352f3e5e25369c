/*
 * Carries out one checked call into Java. Arguments turns each C++ value into a jvalue tagged with
 * its JavaType; Invoke compares those tags and the wanted result with the parsed signature, looks
 * the method up, and lets CallMethod pick the matching JNI function. The check comes first, so a
 * mismatch never reaches the VM. Exceptions are taken after the lookup and again after the call,
 * and each failure passes through LogFailure, which logs the same text that the result carries.
 */
#include "engine/jni/JniCall.h"

#include "engine/jni/JavaException.h"
#include "engine/jni/JavaObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Korvel::Engine::Jni {
namespace {

// The views point into the parsed text, which must outlive this struct.
struct Signature {
    std::vector<std::string_view> parameters;  // one descriptor each: "I", "Ljava/lang/String;", "[I"
    std::string_view result;
};

// Reads one field descriptor at position i; empty when the signature is malformed there.
std::string_view ReadDescriptor(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    while (i < text.size() && text[i] == '[') {
        ++i;
    }
    // Brackets with no element type after them, as in "(["; without this test the next line would
    // read past the end.
    if (i >= text.size()) {
        return {};
    }
    if (text[i] == 'L') {
        const std::size_t end = text.find(';', i);
        if (end == std::string_view::npos) {
            return {};
        }
        // Steps past the ';', so the next read starts on the following descriptor.
        i = end + 1;
    } else if (std::string_view("ZBCSIJFDV").find(text[i]) != std::string_view::npos) {
        ++i;
    } else {
        return {};
    }
    return text.substr(start, i - start);
}

// Splits a whole method signature, or returns nothing when any part is malformed. For "(IF)V" the
// loop reads "I" and "F" and stops at index 3 on ')'; the result "V" is then read from index 4,
// leaving i at 5, the size of the text.
std::optional<Signature> Parse(std::string_view text) {
    if (text.empty() || text[0] != '(') {
        return std::nullopt;
    }
    Signature signature;
    std::size_t i = 1;
    while (i < text.size() && text[i] != ')') {
        std::string_view parameter = ReadDescriptor(text, i);
        // ReadDescriptor accepts "V" because a result may be void; a parameter may not.
        if (parameter.empty() || parameter == "V") {
            return std::nullopt;
        }
        signature.parameters.push_back(parameter);
    }
    // The text ended before a ')' was found.
    if (i >= text.size()) {
        return std::nullopt;
    }
    ++i;
    signature.result = ReadDescriptor(text, i);
    // Characters left after the result, as in "()II", make the signature malformed.
    if (signature.result.empty() || i != text.size()) {
        return std::nullopt;
    }
    return signature;
}

// The descriptor must not be empty; Parse lets no empty one through.
bool IsReference(std::string_view descriptor) {
    return descriptor[0] == 'L' || descriptor[0] == '[';
}

bool Accepts(std::string_view descriptor, JavaType type) {
    switch (type) {
        case JavaType::Void:
            return descriptor == "V";
        case JavaType::Boolean:
            return descriptor == "Z";
        case JavaType::Int:
            return descriptor == "I";
        case JavaType::Long:
            return descriptor == "J";
        case JavaType::Float:
            return descriptor == "F";
        case JavaType::Double:
            return descriptor == "D";
        case JavaType::String:
            // Declared types that a java.lang.String can be passed as.
            return descriptor == "Ljava/lang/String;" || descriptor == "Ljava/lang/CharSequence;" ||
                   descriptor == "Ljava/lang/Object;";
        case JavaType::Object:
            // Only tells references from primitives: the class in the descriptor is not compared
            // with the object's own class.
            return IsReference(descriptor);
    }
    return false;
}

// Returns what does not fit, or nothing when the call may go ahead. Types must match exactly, with
// no widening: a std::int32_t given for "J" is refused, since CallMethod would have the VM read
// the long member of a jvalue whose int member was set.
std::optional<std::string> CheckSignature(std::string_view text, std::span<const Argument> arguments,
                                          JavaType result) {
    const std::optional<Signature> signature = Parse(text);
    if (!signature) {
        return "malformed signature";
    }
    // The loop below indexes both lists with one counter, so their sizes must agree first.
    if (signature->parameters.size() != arguments.size()) {
        return Format("{0} arguments given for {1} parameters", arguments.size(),
                      signature->parameters.size());
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!Accepts(signature->parameters[i], arguments[i].type)) {
            return Format("argument {0} does not fit the parameter {1}", i, signature->parameters[i]);
        }
    }
    // A string is read back as text, so the method must declare exactly String.
    const bool resultFits = result == JavaType::String ? signature->result == "Ljava/lang/String;"
                                                       : Accepts(signature->result, result);
    if (!resultFits) {
        return Format("the result {0} does not fit the wanted type", signature->result);
    }
    return std::nullopt;
}

// A null instance selects the static functions, which use type; otherwise type is not used. The
// arguments and result must have passed CheckSignature, and id must come from a successful lookup
// of the same kind, static or instance. The "A" functions read the arguments from a jvalue array,
// so a float stays a float instead of being promoted to double as in a variadic call.
jvalue CallMethod(JNIEnv* env, jclass type, jobject instance, jmethodID id, const jvalue* args,
                  JavaType result) {
    // Zeroed so that a void call also returns a defined value.
    jvalue value{};
    if (instance == nullptr) {
        switch (result) {
            case JavaType::Void:
                env->CallStaticVoidMethodA(type, id, args);
                break;
            case JavaType::Boolean:
                value.z = env->CallStaticBooleanMethodA(type, id, args);
                break;
            case JavaType::Int:
                value.i = env->CallStaticIntMethodA(type, id, args);
                break;
            case JavaType::Long:
                value.j = env->CallStaticLongMethodA(type, id, args);
                break;
            case JavaType::Float:
                value.f = env->CallStaticFloatMethodA(type, id, args);
                break;
            case JavaType::Double:
                value.d = env->CallStaticDoubleMethodA(type, id, args);
                break;
            case JavaType::String:
            case JavaType::Object:
                // The result is a new local reference, passed on through Invoke to
                // ReturnTraits::From, which takes it over.
                value.l = env->CallStaticObjectMethodA(type, id, args);
                break;
        }
    } else {
        switch (result) {
            case JavaType::Void:
                env->CallVoidMethodA(instance, id, args);
                break;
            case JavaType::Boolean:
                value.z = env->CallBooleanMethodA(instance, id, args);
                break;
            case JavaType::Int:
                value.i = env->CallIntMethodA(instance, id, args);
                break;
            case JavaType::Long:
                value.j = env->CallLongMethodA(instance, id, args);
                break;
            case JavaType::Float:
                value.f = env->CallFloatMethodA(instance, id, args);
                break;
            case JavaType::Double:
                value.d = env->CallDoubleMethodA(instance, id, args);
                break;
            case JavaType::String:
            case JavaType::Object:
                value.l = env->CallObjectMethodA(instance, id, args);
                break;
        }
    }
    return value;
}

}  // namespace

Argument Arguments::Add(bool value) {
    Argument argument{{}, JavaType::Boolean};
    argument.value.z = value ? JNI_TRUE : JNI_FALSE;
    return argument;
}

Argument Arguments::Add(std::int32_t value) {
    Argument argument{{}, JavaType::Int};
    argument.value.i = value;
    return argument;
}

Argument Arguments::Add(std::int64_t value) {
    Argument argument{{}, JavaType::Long};
    argument.value.j = value;
    return argument;
}

Argument Arguments::Add(float value) {
    Argument argument{{}, JavaType::Float};
    argument.value.f = value;
    return argument;
}

Argument Arguments::Add(double value) {
    Argument argument{{}, JavaType::Double};
    argument.value.d = value;
    return argument;
}

Argument Arguments::Add(std::string_view text) {
    // The argument carries only the raw handle while _strings keeps the reference, so this object
    // must live until the call has returned.
    _strings.push_back(JniString::ToJava(_env, text));
    Argument argument{{}, JavaType::String};
    argument.value.l = _strings.back().Get();
    return argument;
}

Argument Arguments::Add(const std::optional<std::string>& text) {
    if (text) {
        return Add(std::string_view(*text));
    }
    // Null still carries the String tag, so the signature check treats an absent text like a
    // present one.
    Argument argument{{}, JavaType::String};
    argument.value.l = nullptr;
    return argument;
}

Argument Arguments::Add(const JavaObject& object) {
    Argument argument{{}, JavaType::Object};
    // The handle is borrowed from object, which must outlive the call. An object holding nothing
    // passes null.
    argument.value.l = object.Get();
    return argument;
}

// With owner "com.lumora.vexa.VexaObject", member "interstitialReadyStatus" and signature "()I",
// the text starts "com.lumora.vexa.VexaObject.interstitialReadyStatus()I: ". The log tag is not
// part of the returned text.
std::string LogFailure(std::string_view owner, std::string_view member, std::string_view signature,
                       std::string_view error) {
    std::string text = Format("{0}.{1}{2}: {3}", owner, member, signature, error);
    Log::Error("<b>[Jni]</b> " + text);
    return text;
}

// "(I)Lcom/lumora/vexa/VexaObject;" gives "com.lumora.vexa.VexaObject". Array results keep their
// brackets and the 'L' and ';', so "[Ljava/lang/String;" gives "[Ljava.lang.String;". Without a
// ')' the whole text is taken as the result.
std::string ResultClassName(std::string_view signature) {
    const std::size_t close = signature.rfind(')');
    std::string_view result = close == std::string_view::npos ? signature : signature.substr(close + 1);
    if (result.size() > 2 && result.front() == 'L' && result.back() == ';') {
        result = result.substr(1, result.size() - 2);
    }
    std::string name(result);
    for (char& c : name) {
        if (c == '/') {
            c = '.';
        }
    }
    return name;
}

JniResult<jvalue> Invoke(JNIEnv* env, jclass type, jobject instance, std::string_view owner,
                         std::string_view method, std::string_view signature,
                         std::span<const Argument> arguments, JavaType result) {
    if (auto mismatch = CheckSignature(signature, arguments, result)) {
        return JniResult<jvalue>::Failure(LogFailure(owner, method, signature, *mismatch));
    }
    // Declared outside the branch because type borrows its handle, which the lookup below still
    // needs.
    LocalRef<jclass> instanceType;
    if (instance != nullptr) {
        instanceType = LocalRef<jclass>(env, env->GetObjectClass(instance));
        type = instanceType.Get();
    }
    // JNI takes NUL-terminated strings, which a string_view does not guarantee.
    const std::string name(method);
    const std::string descriptor(signature);
    jmethodID id = instance == nullptr ? env->GetStaticMethodID(type, name.c_str(), descriptor.c_str())
                                       : env->GetMethodID(type, name.c_str(), descriptor.c_str());
    // A missing method gives a null id and a pending NoSuchMethodError. Returning here keeps that
    // id out of CallMethod.
    if (auto error = JavaException::Take(env)) {
        return JniResult<jvalue>::Failure(LogFailure(owner, method, signature, *error));
    }
    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const Argument& argument : arguments) {
        values.push_back(argument.value);
    }
    const jvalue value = CallMethod(env, type, instance, id, values.data(), result);
    // When the method threw, value means nothing, so the exception is checked before value is
    // used.
    if (auto error = JavaException::Take(env)) {
        return JniResult<jvalue>::Failure(LogFailure(owner, method, signature, *error));
    }
    return JniResult<jvalue>::Success(value);
}

}  // namespace Korvel::Engine::Jni
