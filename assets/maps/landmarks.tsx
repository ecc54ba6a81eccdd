<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="landmarks" tilewidth="640" tileheight="512" tilecount="14" columns="0">
 <tile id="0"><image width="640" height="512" source="../art/land/landmarks/arena-ring.svg"/></tile>
 <tile id="1"><image width="640" height="512" source="../art/land/landmarks/lair-seal.svg"/></tile>
 <tile id="2"><image width="128" height="192" source="../art/land/landmarks/brazier.svg"/></tile>
 <tile id="3"><image width="128" height="256" source="../art/land/landmarks/banner-blue.svg"/></tile>
 <tile id="4"><image width="384" height="288" source="../art/land/landmarks/stand-blue.svg"/></tile>
 <tile id="5"><image width="128" height="256" source="../art/land/landmarks/banner-red.svg"/></tile>
 <tile id="6"><image width="384" height="288" source="../art/land/landmarks/stand-red.svg"/></tile>
 <tile id="7"><image width="128" height="256" source="../art/land/landmarks/pillar.svg"/></tile>
 <tile id="8"><image width="128" height="224" source="../art/land/landmarks/totem.svg"/></tile>
 <tile id="9"><image width="128" height="128" source="../art/land/landmarks/stakes.svg"/></tile>
 <tile id="10"><image width="128" height="128" source="../art/land/landmarks/skulls.svg"/></tile>
 <tile id="11"><image width="192" height="128" source="../art/land/landmarks/hoard.svg"/></tile>
 <tile id="12"><image width="128" height="160" source="../art/land/landmarks/signpost.svg"/></tile>
 <tile id="13"><image width="192" height="160" source="../art/land/landmarks/weapon-rack.svg"/></tile>
</tileset>
