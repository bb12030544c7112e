-- @params:
-- The sales representatives (not the back-office users), for the representative box of the
-- order-detail window.
SELECT plasiyer_kodu AS PLASIYER_KODU, plasiyer_adi AS PLASIYER_ACIKLAMA
FROM tb_plasiyer
WHERE kullanici_tipi <> 2 AND aktif <> 0
ORDER BY plasiyer_kodu;
