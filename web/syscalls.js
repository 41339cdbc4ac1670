// The two file-system calls the platform layer makes in the browser, answered as by an empty
// file system: no file (ENOENT) for access() on a library's path and for readlink() of
// /proc/self/exe, so that the program needs none of Emscripten's file system, whose set-up
// is most of the page's start-up in JavaScript.
mergeInto(LibraryManager.library, {
  __syscall_faccessat: function (dirfd, path, amode, flags) {
    return -{{{ cDefine('ENOENT') }}};
  },
  __syscall_readlink: function (path, buf, bufsize) {
    return -{{{ cDefine('ENOENT') }}};
  },
});
