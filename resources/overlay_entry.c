/* Entry point of the resource-only overlay module (Windows): nothing to set up or tear down. */
int __stdcall QvOverlayEntry(void *hinst, unsigned long reason, void *reserved)
{
    (void)hinst;
    (void)reason;
    (void)reserved;
    return 1;
}
