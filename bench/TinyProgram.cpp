// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest program to start: what launching costs without the emulator's own start-up.
int main()
{
    return 0;
}
