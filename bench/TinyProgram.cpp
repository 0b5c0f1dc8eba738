// The smallest program to start: what launching costs without the emulator's own start-up.
int main()
{
    return 0;
}
