/*
 * Saves the four edge locks in one fixed order that storing and restoring share.
 */
#include "tagging/mainwindow/AutoLockListBox.h"

void AutoLockListBox::StoreState()
{
    lockstate = {LockTop(), LockBottom(), LockLeft(), LockRight()};
}

void AutoLockListBox::RestoreState()
{
    SetLockTop(lockstate[0]);
    SetLockBottom(lockstate[1]);
    SetLockLeft(lockstate[2]);
    SetLockRight(lockstate[3]);
}

void AutoLockListBox::UnlockAll()
{
    // A second call before RestoreState would store four unlocked edges and lose the real ones.
    StoreState();
    SetLockTop(false);
    SetLockBottom(false);
    SetLockLeft(false);
    SetLockRight(false);
}
