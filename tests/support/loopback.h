#pragma once

namespace support {

/// Whether everything that this process's clients and its server on that loopback port have sent each other
/// has reached the other end: no connection is half made, every byte that was sent has been received, every
/// connection that one end closed is closed at the other. Until then what each side reads depends on how the
/// kernel happens to be scheduled; once it holds, a side's next read depends only on what was written before.
bool isLoopbackSettled(int serverPort);

/// For isListenerFull where the kernel does not tell it: the queue length of a listener of this process.
void rememberQueueLength(int listener, int backlog);

/// Whether this process listens on that loopback port with a full queue, so that a connect to it is dropped.
bool isListenerFull(int port);

}  // namespace support
