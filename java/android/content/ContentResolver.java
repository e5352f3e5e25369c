package android.content;

/** Desktop stand-in: a token passed to the settings provider. */
public class ContentResolver {}
