// The SDK's messages, and the UTF-8/UTF-16 conversion every text crossing the JNI bridge takes. The
// first byte picks the path, the rest is the message.
#include "ads/sdk/VexaEventData.h"
#include "ads/sdk/VexaInitData.h"
#include "engine/jni/JniString.h"
#include "fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Korvel::Engine::JniString;
    const Korvel::Fuzz::InputWorld world;
    if (size == 0)
        return 0;
    const std::string text = Korvel::Fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            if (const auto event = VexaSdk::VexaEventData::FromJson(text))
                (void)event->EventDataToDictionary();
            break;
        case 1:
            (void)VexaSdk::VexaInitData::FromJson(text);
            break;
        default: {
            // Any bytes become valid UTF-8 (broken parts as U+FFFD) that then survives the round trip.
            const std::string utf8 = JniString::Utf16ToUtf8(JniString::Utf8ToUtf16(text));
            if (JniString::Utf16ToUtf8(JniString::Utf8ToUtf16(utf8)) != utf8)
                std::abort();
            std::u16string utf16(text.size() / 2, u'\0');
            for (std::size_t i = 0; i < utf16.size(); ++i)
                utf16[i] = static_cast<char16_t>(data[1 + 2 * i] | (data[2 + 2 * i] << 8));
            const std::string fromJava = JniString::Utf16ToUtf8(utf16);
            if (JniString::Utf16ToUtf8(JniString::Utf8ToUtf16(fromJava)) != fromJava)
                std::abort();
        }
    }
    return 0;
}
