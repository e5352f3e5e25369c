package android.content;

import com.korvel.standins.Script;

/** Desktop stand-in of the Android context: only what native code calls. */
public class Context {
    private final ContentResolver resolver = new ContentResolver();

    public ContentResolver getContentResolver() {
        Script.enter("getContentResolver");
        return resolver;
    }
}
