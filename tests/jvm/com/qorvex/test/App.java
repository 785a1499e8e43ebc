package com.qorvex.test;

import com.qorvex.engine.Renderer;
import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.BooleanSupplier;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/** The app around the library: its folders, its package, and the calls that it has received. */
public final class App {
    private static final int MAX_FRAMES = 2000;
    private static final List<String> calls = new ArrayList<>();
    private static final Path home = makeHome();

    public static Path packageFile() { return home.resolve("app.apk"); }
    public static Path privateFolder() { return home.resolve("private"); }
    public static Path externalFolder() { return home.resolve("external"); }

    public static synchronized void note(String method, Object... arguments) {
        calls.add(Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", method + "(", ")")));
    }

    static synchronized List<String> takeCalls() {
        List<String> taken = List.copyOf(calls);
        calls.clear();
        return taken;
    }

    /** Zips the sample pack into the app's package; the extra files take the place of their namesakes. */
    static void installPackage(Map<String, String> extraFiles) throws IOException {
        Path content = Path.of(System.getProperty("content"));
        Map<String, byte[]> entries = new TreeMap<>();
        try (Stream<Path> files = Files.walk(content)) {
            for (Path file : files.filter(Files::isRegularFile).toList()) {
                entries.put("assets/" + content.relativize(file), Files.readAllBytes(file));
            }
        }
        extraFiles.forEach((name, text) -> entries.put("assets/" + name, text.getBytes()));
        writeZip(packageFile(), entries);
    }

    static void writeZip(Path path, Map<String, byte[]> entries) throws IOException {
        Files.createDirectories(path.getParent());
        try (ZipOutputStream zip = new ZipOutputStream(Files.newOutputStream(path))) {
            zip.setLevel(1);
            for (Map.Entry<String, byte[]> entry : entries.entrySet()) {
                zip.putNextEntry(new ZipEntry(entry.getKey()));
                zip.write(entry.getValue());
            }
        }
    }

    static void runFramesUntil(String what, BooleanSupplier done) {
        for (int frame = 0; !done.getAsBoolean(); ++frame) {
            check(frame < MAX_FRAMES, "waited in vain until " + what);
            Renderer.nativeFrame();
        }
    }

    static void check(boolean condition, String complaint) {
        if (!condition) throw new AssertionError(complaint);
    }

    private static Path makeHome() {
        try {
            Path folder = Files.createTempDirectory("qorvex-jvm-");
            Files.createDirectory(folder.resolve("private"));
            Runtime.getRuntime().addShutdownHook(new Thread(() -> delete(folder.toFile())));
            return folder;
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    private static void delete(File file) {
        File[] children = file.listFiles();
        if (children != null) Arrays.stream(children).forEach(App::delete);
        file.delete();
    }
}
