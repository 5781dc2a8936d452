package com.sunnycove.probe;

import com.sunnycove.engine.EngineRenderer;
import java.lang.invoke.MethodType;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.TreeMap;

/** Static methods for native code to call. */
public final class Probe {
    private static final List<WeakReference<Object>> watched = new ArrayList<>();
    private static volatile Thread lastCaller;

    private Probe() {}

    public static void load(String library) { System.load(library); }

    static String describe(boolean z, int i, long j, float f, double d, String text, String[] texts,
                           HashMap<String, String> map) {
        return z + " " + i + " " + j + " " + f + " " + d + " " + text + " " + Arrays.toString(texts) + " " +
            (map == null ? null : new TreeMap<>(map));
    }

    static boolean negate(boolean value) { return !value; }
    static int negate(int value) { return -value; }
    static long negate(long value) { return -value; }
    static float negate(float value) { return -value; }
    static double negate(double value) { return -value; }
    static String nothing() { return null; }
    static String fail() { throw new IllegalStateException("on purpose"); }

    static String[] characters(String text) {
        return text.codePoints().mapToObj(Character::toString).toArray(String[] ::new);
    }

    static void rememberCaller() { lastCaller = Thread.currentThread(); }

    static boolean callerHasLeft() throws InterruptedException {
        lastCaller.join(30_000);
        return !lastCaller.isAlive();
    }

    static String[] watch(String text, String[] texts, HashMap<String, String> map) {
        String[] result = {text + "!"};
        for (Object object : new Object[] {text, texts, texts[0], map, map.get("key"), result, result[0]}) {
            watched.add(new WeakReference<>(object));
        }
        return result;
    }

    /** How many of the watched objects something still refers to. */
    static int countLeaks() {
        System.gc();
        return (int)watched.stream().filter(reference -> reference.get() != null).count();
    }

    /** Starts the app as its renderer does when the surface is first made, then draws frames; counts those drawn. */
    static int startAndRender(int width, int height, int frames) {
        EngineRenderer.nativeInit(width, height);
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (EngineRenderer.nativeRender()) ++drawn;
        }
        return drawn;
    }

    static String touchAndType() {
        EngineRenderer.nativeRender();
        EngineRenderer.nativeTouchesBegan(new int[] {3, 4}, new float[] {1, 2.5f}, new float[] {8, 9});
        EngineRenderer.nativeInsertText("win 🎰");
        EngineRenderer.nativeInsertText(null);
        return EngineRenderer.nativeGetContentText();
    }

    /**
     * The native methods that a class of the app declares, each as its name and JNI signature, "instance " first
     * when it is not static.
     */
    static String[] nativesOf(String className) throws ClassNotFoundException {
        Class<?> type = Class.forName(className.replace('/', '.'), false, Probe.class.getClassLoader());
        return Arrays.stream(type.getDeclaredMethods())
            .filter(method -> Modifier.isNative(method.getModifiers()))
            .map(Probe::describeNative)
            .sorted()
            .toArray(String[] ::new);
    }

    private static String describeNative(Method method) {
        String signature =
            MethodType.methodType(method.getReturnType(), method.getParameterTypes()).toMethodDescriptorString();
        return (Modifier.isStatic(method.getModifiers()) ? "" : "instance ") + method.getName() + signature;
    }
}
