package android.provider;

import android.content.ContentResolver;
import com.korvel.standins.Script;

/** Desktop stand-in of the Android settings provider. */
public final class Settings {
    private Settings() {}

    public static final class Secure {
        private Secure() {}

        public static String getString(ContentResolver resolver, String name) {
            if (resolver == null) {
                throw new NullPointerException("resolver");
            }
            Script.enter("getString", name);
            return Script.result("getString", "0123456789abcdef");
        }
    }
}
